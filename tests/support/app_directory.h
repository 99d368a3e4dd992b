// A host application directory for one test: the win.ini entry that names it
// and the TOLVAR.INI inside it.
#pragma once

#include <string>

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

// Sets or (with a null value) removes the host's ApplicationDirectory entry.
void SetApplicationDirectory(const char* path);
