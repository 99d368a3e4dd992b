// A host application directory for one test: the win.ini entry that names it
// and the TOLVAR.INI inside it.
#pragma once

#include <string>
#include <vector>

class AppDirectory {
  public:
    // A fresh, empty directory, made the host's current application directory.
    AppDirectory();
    ~AppDirectory();

    const std::string& Path() const { return m_path; }
    std::string SettingsFile() const { return m_path + "\\TOLVAR.INI"; }
    // Writes a key of section Tolvar of TOLVAR.INI.
    void SetSetting(const char* key, const std::string& value) const;
    // Writes a font whose metrics are those of the dialog templates' font.
    void WriteTemplateLikeFont() const;

  private:
    std::string m_path;
};

// A new, empty folder in the temporary folder, named prefix and a number of its own.
std::string NewTempFolder(const char* prefix);

// The names of what a folder holds but "." and "..".
std::vector<std::string> FolderContent(const std::string& folder);

// Tells whether a file was made, renamed, deleted or written in a folder
// since the watch began.
class FolderWatch {
  public:
    explicit FolderWatch(const std::string& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool Changed() const;

  private:
    void* m_change; // the change notification handle
};

// The temporary folder of this process, and of the processes it starts, made
// another (TMP and TEMP) for the life of the object.
class TemporaryFolderSetTo {
  public:
    explicit TemporaryFolderSetTo(const std::string& folder);
    ~TemporaryFolderSetTo();
    TemporaryFolderSetTo(const TemporaryFolderSetTo&) = delete;
    TemporaryFolderSetTo& operator=(const TemporaryFolderSetTo&) = delete;

  private:
    struct Variable {
        const char* name;
        bool had;
        char value[260];
    } m_variables[2] = {{"TMP", false, ""}, {"TEMP", false, ""}};
};

// Sets or (with a null value) removes the host's ApplicationDirectory entry.
void SetApplicationDirectory(const char* path);
