// The host's entries that the tool reads: its installation folder with the
// application list APPLIST.INI, and the files the tool writes, read back as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class InstallDirectory {
  public:
    // A fresh folder, named in win.ini as the host's installation folder.
    InstallDirectory();
    ~InstallDirectory();
    InstallDirectory(const InstallDirectory&) = delete;
    InstallDirectory& operator=(const InstallDirectory&) = delete;

    const std::string& Path() const { return m_path; }
    // Writes a key of section Orvane of APPLIST.INI.
    void SetListKey(const char* key, const std::string& value) const;

  private:
    std::string m_path;
};

// Sets or (with a null value) removes the host's InstallDirectory entry.
void SetInstallDirectory(const char* path);

// A test that starts and leaves win.ini without the host's entries.
class WithoutHostEntries : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The key=value lines of a section of an INI file, in file order, read from
// the file itself.
std::vector<std::pair<std::string, std::string>> SectionLines(const std::string& file,
                                                              const std::string& section);
bool FileExists(const std::string& file);
