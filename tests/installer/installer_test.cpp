// The installer as a deployment tool and an engineer run it, each case in a
// Wine prefix of its own (one process per case): a panel runtime's folder
// with its TAGLINK.dll and an APPLIST.INI of two applications, each with its
// TOLVAR.INI, and the win.ini entries. Every step is judged by what it
// changed in the prefix: every file outside the Windows folder, and the
// registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "driven_process.h"
#include "pe_image.h"
#include "prefix_snapshot.h"

namespace {

std::string WindowsPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

const std::string kPackage = WindowsPath(INSTALLER_PACKAGE_DIR);
const std::string kVariants = WindowsPath(INSTALLER_VARIANTS_DIR);
const std::string kRelease = TOLVAR_RELEASE;
const std::string kEntryKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvar";
const char kRuntime[] = "C:\\Runtime";
const char kBoilerHouse[] = "C:\\Apps\\Boiler house";
const char kPress[] = "C:\\Apps\\Press";

std::string Installer(const std::string& release, const std::string& folder = kPackage) {
    return folder + "\\Tolvar-" + release + "-setup.exe";
}
std::string ProductInstaller() {
    return Installer(kRelease);
}
// Made by the tests' build from the same script: an older version with one
// file more, and a newer one.
std::string OlderInstaller() {
    return Installer(OLDER_RELEASE, kVariants);
}
std::string NewerInstaller() {
    return Installer(NEWER_RELEASE, kVariants);
}
std::string Unpacked() {
    return kPackage + "\\unpacked";
}

std::string Expanded(const char* text) {
    char out[MAX_PATH] = "";
    ::ExpandEnvironmentStringsA(text, out, MAX_PATH);
    return out;
}
std::string ToolsFolder() {
    return Expanded("%ProgramFiles%") + "\\Tolvar";
}
std::string TempFolder() {
    char folder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    std::string path = folder;
    return path.substr(0, path.size() - 1);
}
std::string LogFile() {
    return TempFolder() + "\\Tolvar-setup.log";
}
std::string StartMenuFolder() {
    char folder[MAX_PATH] = "";
    ::SHGetFolderPathA(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, 0, folder);
    return std::string(folder) + "\\Tolvar";
}

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    ASSERT_TRUE(file.good()) << path;
}

// The log as text: UTF-16 with a byte-order mark.
std::string LogText() {
    std::string bytes = Bytes(LogFile());
    std::string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned unit =
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (unit != 0xFEFF)
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

// The files of a folder and its subfolders, relative to it.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            for (const std::string& file : FilesIn(folder + "\\" + name, prefix + name + "\\"))
                files.push_back(file);
        } else {
            files.push_back(prefix + name);
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(files.begin(), files.end());
    return files;
}

// The ZIP's files that go into the tools' folder: all but the runtime's library.
std::vector<std::string> ToolFiles() {
    std::vector<std::string> files = FilesIn(Unpacked());
    files.erase(std::remove(files.begin(), files.end(), "Tolvar.dll"), files.end());
    return files;
}

// The preview's own copy of the library, wherever the ZIP keeps it.
std::string PreviewLibrary() {
    for (const std::string& file : ToolFiles())
        if (file.size() > 11 && file.compare(file.size() - 11, 11, "\\Tolvar.dll") == 0)
            return file;
    ADD_FAILURE() << "no Tolvar.dll in the ZIP's Preview folder";
    return "";
}

struct Components {
    bool runtime = true;
    bool tools = true;
    std::string runtimeFolder = kRuntime;
    std::string toolsFolder = ToolsFolder();
};

const char* const kEntryValues[] = {
    "DisplayName",     "DisplayVersion", "Publisher", "InstallLocation", "DisplayIcon",
    "UninstallString", "NoModify",       "NoRepair",  "EstimatedSize",   "QuietUninstallString",
};

// What a fresh install of these components adds to the prefix.
std::vector<std::string> InstallChanges(const Components& c) {
    std::vector<std::string> changes = {"+ dir " + c.toolsFolder,
                                        "+ file " + c.toolsFolder + "\\Uninstall.exe"};
    if (c.tools) {
        for (const std::string& file : ToolFiles()) {
            changes.push_back("+ file " + c.toolsFolder + "\\" + file);
            for (size_t slash = file.find('\\'); slash != std::string::npos;
                 slash = file.find('\\', slash + 1))
                changes.push_back("+ dir " + c.toolsFolder + "\\" + file.substr(0, slash));
        }
        changes.push_back("+ dir " + StartMenuFolder());
        changes.push_back("+ file " + StartMenuFolder() + "\\Varnel.lnk");
        changes.push_back("+ file " + StartMenuFolder() + "\\Tolvar Preview.lnk");
    }
    if (c.runtime)
        changes.push_back("+ file " + c.runtimeFolder + "\\Tolvar.dll");
    // A 32-bit program's entry: under Wow6432Node of the 64-bit view.
    std::string key =
        "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvar";
    changes.push_back("+ key " + key);
    for (const char* value : kEntryValues)
        changes.push_back("+ value " + key + "\\" + value);
    if (c.runtime)
        changes.push_back("+ value " + key + "\\RuntimeLibrary");
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    return changes;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Reads a value of the entry in the 32-bit view: a text, or a number as text.
std::string EntryValue(const char* name, DWORD* type = nullptr) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kEntryKey.c_str(), 0, KEY_READ | KEY_WOW64_32KEY,
                        &key) != ERROR_SUCCESS)
        return "(no entry)";
    BYTE data[1024] = {};
    DWORD size = sizeof data - 1, valueType = 0;
    LONG result = ::RegQueryValueExA(key, name, nullptr, &valueType, data, &size);
    ::RegCloseKey(key);
    if (type)
        *type = valueType;
    if (result != ERROR_SUCCESS)
        return "(none)";
    if (valueType == REG_DWORD)
        return std::to_string(*reinterpret_cast<DWORD*>(data));
    return reinterpret_cast<char*>(data);
}

void ExpectEntry(const std::string& release, const Components& c) {
    const std::string& tools = c.toolsFolder;
    EXPECT_EQ(EntryValue("DisplayName"), "Tolvar");
    EXPECT_EQ(EntryValue("DisplayVersion"), release);
    EXPECT_EQ(EntryValue("Publisher"), "The Tolvar developers");
    EXPECT_EQ(EntryValue("InstallLocation"), tools);
    EXPECT_EQ(EntryValue("DisplayIcon"),
              tools + (c.tools ? "\\Varnel.exe,0" : "\\Uninstall.exe,0"));
    EXPECT_EQ(EntryValue("UninstallString"), "\"" + tools + "\\Uninstall.exe\"");
    EXPECT_EQ(EntryValue("QuietUninstallString"), "\"" + tools + "\\Uninstall.exe\" /S");
    for (const char* flag : {"NoModify", "NoRepair", "EstimatedSize"}) {
        DWORD type = 0;
        EntryValue(flag, &type);
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD)) << flag;
    }
    EXPECT_EQ(EntryValue("NoModify"), "1");
    EXPECT_EQ(EntryValue("NoRepair"), "1");
    // In KiB: the installed files, rounded up each.
    unsigned long bytes = static_cast<unsigned long>(Bytes(tools + "\\Uninstall.exe").size());
    if (c.tools)
        for (const std::string& file : ToolFiles())
            bytes += static_cast<unsigned long>(Bytes(tools + "\\" + file).size());
    if (c.runtime)
        bytes += static_cast<unsigned long>(Bytes(c.runtimeFolder + "\\Tolvar.dll").size());
    unsigned long kib = std::stoul(EntryValue("EstimatedSize"));
    EXPECT_GE(kib, bytes / 1024);
    EXPECT_LE(kib, bytes / 1024 + 12);
    EXPECT_EQ(EntryValue("RuntimeLibrary"),
              c.runtime ? c.runtimeFolder + "\\Tolvar.dll" : std::string("(none)"));
}

// Every installed file is the ZIP's, byte for byte.
void ExpectZipsFiles(const Components& c) {
    if (c.tools) {
        for (const std::string& file : ToolFiles()) {
            std::string zip = Bytes(Unpacked() + "\\" + file);
            ASSERT_FALSE(zip.empty()) << file;
            EXPECT_TRUE(Bytes(c.toolsFolder + "\\" + file) == zip) << file;
        }
    }
    if (c.runtime) {
        EXPECT_TRUE(Bytes(c.runtimeFolder + "\\Tolvar.dll") == Bytes(Unpacked() + "\\Tolvar.dll"));
    }
}

// Runs a program to its end, as a deployment tool does, and gives its exit
// code; one that does not end in time is closed and fails the test.
int RunToEnd(const std::string& program, const std::string& arguments) {
    DrivenProcess process(program, arguments);
    if (!process.WaitForExit(60000)) {
        ADD_FAILURE() << program << " " << arguments << " did not end";
        return -1;
    }
    return static_cast<int>(process.ExitCode());
}

int Install(const std::string& arguments = "/S") {
    return RunToEnd(ProductInstaller(), arguments);
}

// A silent uninstall with its exit code: a copy of the uninstaller, so that it
// can remove itself, with /S and _?= last.
int Uninstall(const std::string& tools = ToolsFolder()) {
    std::string copy = TempFolder() + "\\Tolvar-uninstall.exe";
    if (!::CopyFileA((tools + "\\Uninstall.exe").c_str(), copy.c_str(), FALSE)) {
        ADD_FAILURE() << "no uninstaller in " << tools;
        return -1;
    }
    int code = RunToEnd(copy, "/S _?=" + tools);
    ::DeleteFileA(copy.c_str());
    return code;
}

void MakeRuntime(const std::string& folder) {
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    ASSERT_TRUE(::CopyFileA(ProgramInTestFolder("TAGLINK.dll").c_str(),
                            (folder + "\\TAGLINK.dll").c_str(), TRUE));
    WriteText(folder + "\\APPLIST.INI", std::string("[Orvane]\r\nAppCount=2\r\nAPP00000=") +
                                            kBoilerHouse + "\r\nAPP00001=" + kPress + "\r\n");
}

// A library held loaded, as a running panel runtime holds it.
std::shared_ptr<void> LoadedLibrary(const std::string& path) {
    HMODULE module = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    EXPECT_TRUE(module) << path << ": error " << ::GetLastError();
    return std::shared_ptr<void>(module, [](void* m) {
        if (m)
            ::FreeLibrary(static_cast<HMODULE>(m));
    });
}

std::string UnixPath(const std::string& path) {
    using UnixName = char*(CDECL*)(const WCHAR*);
    auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    std::wstring wide(path.begin(), path.end());
    char* name = unixName ? unixName(wide.c_str()) : nullptr;
    std::string out = name ? name : "";
    if (name)
        ::HeapFree(::GetProcessHeap(), 0, name);
    return out;
}

// Whether the folder takes a new file.
bool TakesNewFile(const std::string& folder) {
    std::string probe = folder + "\\~probe.tmp";
    HANDLE file = ::CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

// Sets or clears the immutable attribute of a folder with Linux's chattr:
// tests run as root under Wine, where no Windows attribute stops a write.
// Wine starts a Linux program but cannot wait for it: the folder tells when
// it is done.
bool MakeImmutable(const std::string& folder, bool immutable) {
    std::string line = std::string("/usr/bin/chattr ") + (immutable ? "+i" : "-i") + " \"" +
                       UnixPath(folder) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA("Z:\\usr\\bin\\chattr", &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return WaitUntil([&] { return TakesNewFile(folder) != immutable; }, 10000);
}

// A folder that takes no new file, for as long as the holder lives.
std::shared_ptr<void> ReadOnlyFolder(const std::string& folder) {
    EXPECT_TRUE(MakeImmutable(folder, true)) << folder << " did not become read-only";
    return std::shared_ptr<void>(nullptr, [folder](void*) {
        EXPECT_TRUE(MakeImmutable(folder, false)) << folder << " stays read-only";
    });
}

class Installer : public testing::Test {
  protected:
    void SetUp() override {
        // The prefix's first use of the display writes its video keys into the
        // registry: that comes before the first snapshot, not in the installer.
        HWND window =
            ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window);
        ::DestroyWindow(window);
        ASSERT_TRUE(::CreateDirectoryA("C:\\Apps", nullptr))
            << "an earlier case ran in this prefix: each needs one of its own (SHARDS of "
               "installer_tests)";
        for (const char* app : {kBoilerHouse, kPress}) {
            ASSERT_TRUE(::CreateDirectoryA(app, nullptr));
            WriteText(std::string(app) + "\\TOLVAR.INI",
                      "[Tolvar]\r\nFontSetting=Arial,12,0,0,0,0\r\nFaceName=Arial\r\n");
        }
        MakeRuntime(kRuntime);
        ASSERT_TRUE(::WriteProfileStringA("Orvane", "ApplicationDirectory", kBoilerHouse));
        ASSERT_TRUE(::WriteProfileStringA("Orvane Install", "InstallDirectory", kRuntime));
        ASSERT_EQ(::GetFileAttributesA(ProductInstaller().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u)
            << ProductInstaller();
    }

    // The log's lines written since the test began.
    std::string NewLog() const { return LogText().substr(std::min(m_logStart, LogText().size())); }
    void MarkLog() { m_logStart = LogText().size(); }

    std::vector<std::string> ChangesSince(const Snapshot& before) const {
        return Changes(before, TakeSnapshot(), LogFile());
    }

  private:
    size_t m_logStart = 0;
};

TEST_F(Installer, SilentInstallPlacesTheZipsFilesByteForByteAndTheEntry) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(Install(), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges({})));
    ExpectZipsFiles({});
    ExpectEntry(kRelease, {});
    EXPECT_NE(LogText().find("done: Tolvar " + kRelease + " installed"), std::string::npos)
        << LogText();
}

TEST_F(Installer, SilentUninstallRemovesExactlyWhatItInstalled) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(Install(), 0) << LogText();
    // A file of the engineer's beside ours stays, and so does its folder.
    WriteText(ToolsFolder() + "\\Preview\\notes.txt", "mine");
    ASSERT_EQ(Uninstall(), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)),
              Joined({"+ dir " + ToolsFolder(), "+ dir " + ToolsFolder() + "\\Preview",
                      "+ file " + ToolsFolder() + "\\Preview\\notes.txt"}));
    ASSERT_TRUE(::DeleteFileA((ToolsFolder() + "\\Preview\\notes.txt").c_str()));
    ASSERT_TRUE(::RemoveDirectoryA((ToolsFolder() + "\\Preview").c_str()));
    ASSERT_TRUE(::RemoveDirectoryA(ToolsFolder().c_str()));
    EXPECT_EQ(Joined(ChangesSince(before)), "");
    EXPECT_NE(LogText().find("done: Tolvar " + kRelease + " removed"), std::string::npos);
}

TEST_F(Installer, UninstallerRunInPlaceLeavesOnlyItselfUntilWindowsStartsAgain) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(Install(), 0) << LogText();
    ASSERT_EQ(RunToEnd(ToolsFolder() + "\\Uninstall.exe", "/S _?=" + ToolsFolder()), 0)
        << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)),
              Joined({"+ dir " + ToolsFolder(), "+ file " + ToolsFolder() + "\\Uninstall.exe",
                      "+ value HKLM\\System\\CurrentControlSet\\Control\\Session "
                      "Manager\\PendingFileRenameOperations"}));
}

TEST_F(Installer, UpgradeRemovesTheOlderVersionsFilesAndKeepsOneEntry) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(RunToEnd(OlderInstaller(), "/S"), 0) << LogText();
    ASSERT_EQ(EntryValue("DisplayVersion"), OLDER_RELEASE);
    ASSERT_TRUE(Bytes(ToolsFolder() + "\\" OLDER_EXTRA_FILE) != "");
    ASSERT_EQ(Install(), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges({})));
    ExpectZipsFiles({});
    ExpectEntry(kRelease, {});
    EXPECT_NE(LogText().find("removing Tolvar " OLDER_RELEASE), std::string::npos) << LogText();
}

TEST_F(Installer, SameVersionAgainRepairsTheFilesAndKeepsOneEntry) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(Install(), 0) << LogText();
    ASSERT_TRUE(::DeleteFileA((ToolsFolder() + "\\Varnel.exe").c_str()));
    WriteText(kRuntime + std::string("\\Tolvar.dll"), "damaged");
    ASSERT_EQ(Install(), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges({})));
    ExpectZipsFiles({});
    ExpectEntry(kRelease, {});
}

TEST_F(Installer, AllowDowngradeReplacesANewerVersion) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(RunToEnd(NewerInstaller(), "/S"), 0) << LogText();
    ASSERT_EQ(Install("/S /ALLOWDOWNGRADE"), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges({})));
    ExpectEntry(kRelease, {});
}

// An uninstall while a program holds one of its files: a runtime the library,
// an engineer the tool.
struct HeldFile {
    const char* name;
    std::function<std::shared_ptr<void>()> hold;
    const char* file; // the end of its path
};

void PrintTo(const HeldFile& h, std::ostream* out) {
    *out << h.name;
}

class UninstallInUse : public Installer, public testing::WithParamInterface<HeldFile> {};

TEST_P(UninstallInUse, ChangesNothingButTheLog) {
    ASSERT_EQ(Install(), 0) << LogText();
    std::shared_ptr<void> held = GetParam().hold();
    Snapshot before = TakeSnapshot();
    MarkLog();
    EXPECT_EQ(Uninstall(), 5);
    EXPECT_EQ(Joined(ChangesSince(before)), "");
    EXPECT_NE(NewLog().find(std::string(GetParam().file) + " is in use"), std::string::npos)
        << NewLog();
    EXPECT_NE(NewLog().find("refused (exit code 5): "), std::string::npos) << NewLog();
}

INSTANTIATE_TEST_SUITE_P(
    Installer, UninstallInUse,
    testing::Values(HeldFile{"RuntimeLibrary",
                             [] { return LoadedLibrary(kRuntime + std::string("\\Tolvar.dll")); },
                             "C:\\Runtime\\Tolvar.dll"},
                    HeldFile{"RunningVarnel",
                             [] {
                                 return std::shared_ptr<void>(std::make_shared<DrivenProcess>(
                                     ToolsFolder() + "\\Varnel.exe"));
                             },
                             "\\Varnel.exe"}),
    [](const testing::TestParamInfo<HeldFile>& info) { return std::string(info.param.name); });

// A run that is refused: what makes it so, the arguments, the exit code and
// the reason in the log. A refused run changes nothing but the log.
struct Refusal {
    const char* name;
    std::function<std::shared_ptr<void>()> prepare;
    const char* arguments;
    int exitCode;
    const char* reason;
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

std::shared_ptr<void> Nothing() {
    return nullptr;
}

class Refused : public Installer, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, ChangesNothingButTheLog) {
    const Refusal& r = GetParam();
    std::shared_ptr<void> held = r.prepare();
    ASSERT_FALSE(HasFatalFailure());
    Snapshot before = TakeSnapshot();
    MarkLog();
    EXPECT_EQ(Install(r.arguments), r.exitCode) << NewLog();
    EXPECT_EQ(Joined(ChangesSince(before)), "");
    EXPECT_NE(NewLog().find("refused (exit code " + std::to_string(r.exitCode) + "): "),
              std::string::npos)
        << NewLog();
    EXPECT_NE(NewLog().find(r.reason), std::string::npos) << NewLog();
}

const Refusal kRefusals[] = {
    {"NoWinIniEntry",
     [] {
         ::WriteProfileStringA("Orvane Install", "InstallDirectory", nullptr);
         return Nothing();
     },
     "/S", 4, "win.ini has no [Orvane Install] InstallDirectory"},
    {"RuntimeFolderWithoutTaglink", Nothing, "/S /RUNTIMEDIR=\"C:\\Apps\\Press\"", 4,
     "C:\\Apps\\Press is not the panel runtime's folder: it holds no TAGLINK.dll"},
    {"RuntimeFolderMissing", Nothing, "/S /RUNTIMEDIR=C:\\Nowhere", 4,
     "C:\\Nowhere does not exist"},
    {"ReadOnlyRuntimeFolder", [] { return ReadOnlyFolder(kRuntime); }, "/S", 4,
     "C:\\Runtime takes no new file"},
    {"ToolsFolderIsTheRuntimes", Nothing, "/S /D=C:\\Runtime", 4,
     "The tools' folder C:\\Runtime is"},
    {"ToolsFolderIsAnApplications", Nothing, "/S /D=C:\\Apps\\Press", 4,
     "The tools' folder C:\\Apps\\Press is"},
    {"ToolsFolderInsideAnApplication", Nothing, "/S /D=C:\\Apps\\Boiler house\\Tools", 4,
     "is the application's folder C:\\Apps\\Boiler house or inside it"},
    {"ToolsFolderInsideTheRuntimes", Nothing, "/S /D=C:\\Runtime\\Tools", 4,
     "is the panel runtime's folder C:\\Runtime or inside it"},
    {"SwitchTwice", Nothing, "/S /NOTOOLS /NOTOOLS", 2, "/NOTOOLS is given twice"},
    {"RuntimeFolderTwice", Nothing, "/S /RUNTIMEDIR=C:\\Runtime /RUNTIMEDIR=C:\\Runtime", 2,
     "/RUNTIMEDIR= is given twice"},
    {"EmptyRuntimeFolder", Nothing, "/S /RUNTIMEDIR=", 2, "/RUNTIMEDIR= needs a folder"},
    {"EmptyQuotedRuntimeFolder", Nothing, "/S /RUNTIMEDIR=\"\"", 2, "/RUNTIMEDIR= needs a folder"},
    {"EmptyToolsFolder", Nothing, "/S /D=", 2, "/D= needs a folder"},
    {"UnknownSwitch", Nothing, "/S /NORUNTME", 2, "Unknown switch /NORUNTME"},
    {"NothingToInstall", Nothing, "/S /NORUNTIME /NOTOOLS", 2, "nothing to install"},
    {"NoRuntimeButARuntimeFolder", Nothing, "/S /NORUNTIME /RUNTIMEDIR=C:\\Runtime", 2,
     "contradict"},
    {"LibraryInUse",
     [] {
         ::CopyFileA((Unpacked() + "\\Tolvar.dll").c_str(), "C:\\Runtime\\Tolvar.dll", FALSE);
         return LoadedLibrary("C:\\Runtime\\Tolvar.dll");
     },
     "/S", 5, "C:\\Runtime\\Tolvar.dll is in use"},
    {"PreviewLibraryInUse",
     [] {
         EXPECT_EQ(Install(), 0);
         return LoadedLibrary(ToolsFolder() + "\\" + PreviewLibrary());
     },
     "/S", 5, "is in use: a running program has it loaded"},
    {"Downgrade",
     [] {
         EXPECT_EQ(RunToEnd(NewerInstaller(), "/S"), 0);
         return Nothing();
     },
     "/S", 3, "Tolvar " NEWER_RELEASE " is installed, newer than"},
    {"OlderVersionCannotBeRemoved",
     [] {
         EXPECT_EQ(RunToEnd(OlderInstaller(), "/S"), 0);
         ::DeleteFileA((ToolsFolder() + "\\Uninstall.exe").c_str());
         return Nothing();
     },
     "/S", 6, "Tolvar " OLDER_RELEASE " cannot be removed"},
};

INSTANTIATE_TEST_SUITE_P(Installer, Refused, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

// Installs of one component, or in a runtime folder named on the command
// line, then their uninstall.
struct ComponentCase {
    const char* name;
    const char* arguments;
    Components components;
};

void PrintTo(const ComponentCase& c, std::ostream* out) {
    *out << c.name;
}

class ComponentInstall : public Installer, public testing::WithParamInterface<ComponentCase> {};

TEST_P(ComponentInstall, PlacesItsFilesAndItsUninstallRemovesThem) {
    const ComponentCase& c = GetParam();
    if (c.components.runtimeFolder != kRuntime)
        MakeRuntime(c.components.runtimeFolder);
    std::string toolsParent =
        c.components.toolsFolder.substr(0, c.components.toolsFolder.rfind('\\'));
    ::CreateDirectoryA(toolsParent.c_str(), nullptr);
    // Typed in cmd: a batch file, whose line cmd passes on as it stands.
    std::string batch = TempFolder() + "\\install.bat";
    WriteText(batch,
              "\"" + ProductInstaller() + "\" " + c.arguments + "\r\nexit /b %ERRORLEVEL%\r\n");
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(RunToEnd(Expanded("%SystemRoot%\\system32\\cmd.exe"), "/c \"" + batch + "\""), 0)
        << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges(c.components)));
    ExpectZipsFiles(c.components);
    ExpectEntry(kRelease, c.components);
    ASSERT_EQ(Uninstall(c.components.toolsFolder), 0) << LogText();
    EXPECT_EQ(Joined(ChangesSince(before)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Installer, ComponentInstall,
    testing::Values(ComponentCase{"RuntimeFolderWithASpace",
                                  "/S /RUNTIMEDIR=\"C:\\Run time\"",
                                  {true, true, "C:\\Run time"}},
                    ComponentCase{"NoRuntime", "/S /NORUNTIME", {false, true, kRuntime}},
                    ComponentCase{"NoTools", "/S /NOTOOLS", {true, false, kRuntime}},
                    ComponentCase{"ToolsFolderWithASpace",
                                  "/S /D=C:\\Engineering tools\\Tolvar",
                                  {true, true, kRuntime, "C:\\Engineering tools\\Tolvar"}}),
    [](const testing::TestParamInfo<ComponentCase>& info) { return std::string(info.param.name); });

// The wizard of a guided run, driven as an engineer clicks through it. Each
// wait throws DriveTimeout when its time is up.
class Wizard {
  public:
    explicit Wizard(const DialogDriver& driver)
        : m_driver(driver), m_window(driver.WaitForDialog(nullptr, kHeader, 20000)) {}

    // Waits until the page with this header shows.
    void Page(const std::string& header) const {
        if (!WaitUntil([&] { return DialogDriver::Text(m_window, kHeader) == header; }, 10000))
            throw DriveTimeout("no page \"" + header + "\" but \"" +
                               DialogDriver::Text(m_window, kHeader) + "\"");
        m_driver.WaitForIdle();
    }
    void Next() const { DialogDriver::Click(m_window, IDOK); }
    // Waits until the last page's button reads "&Finish" (or "&Close"), and
    // presses it.
    void Finish(const char* button = "&Finish") const {
        // The last page's button reads so while the install runs, but disabled.
        HWND last = ::GetDlgItem(m_window, IDOK);
        if (!WaitUntil(
                [&] {
                    return DialogDriver::Text(m_window, IDOK) == button && ::IsWindowEnabled(last);
                },
                30000))
            throw DriveTimeout("the wizard did not finish");
        Next();
    }
    HWND RuntimeField() const {
        HWND page = ::FindWindowExA(m_window, nullptr, "#32770", nullptr);
        return ::FindWindowExA(page, nullptr, "Edit", nullptr);
    }

  private:
    static constexpr int kHeader = 1037;
    const DialogDriver& m_driver;
    HWND m_window;
};

struct MessageSearch {
    const std::string& text;
    HWND found;
};

BOOL CALLBACK FindMessage(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<MessageSearch*>(data);
    // The text of a message box is its static control 0xFFFF.
    if (::IsWindowVisible(window) && ::GetDlgItem(window, 0xFFFF) &&
        DialogDriver::MessageBoxText(window).find(search->text) != std::string::npos)
        search->found = window;
    return !search->found;
}

// A message box of whichever thread of the installer: the install's own
// thread shows those of the install itself.
HWND WaitForMessage(const std::string& text) {
    MessageSearch search{text, nullptr};
    if (!WaitUntil(
            [&] {
                ::EnumWindows(FindMessage, reinterpret_cast<LPARAM>(&search));
                return search.found != nullptr;
            },
            20000))
        throw DriveTimeout("no message \"" + text + "\"");
    return search.found;
}

TEST_F(Installer, GuidedInstallChecksTheRuntimeFolderOnItsPage) {
    Snapshot before = TakeSnapshot();
    {
        DrivenProcess setup(ProductInstaller());
        try {
            Wizard wizard(setup.Driver());
            wizard.Page("Choose Components");
            wizard.Next();
            wizard.Page("Panel runtime");
            EXPECT_EQ(DialogDriver::WindowText(wizard.RuntimeField()), kRuntime);
            ::SendMessageA(wizard.RuntimeField(), WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>("C:\\Apps\\Press"));
            wizard.Next();
            HWND box = WaitForMessage("C:\\Apps\\Press is not the panel runtime's folder");
            DialogDriver::Click(box, IDOK);
            setup.Driver().WaitUntilClosed(box);
            wizard.Page("Panel runtime");
            ::SendMessageA(wizard.RuntimeField(), WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(kRuntime));
            wizard.Next();
            wizard.Page("Choose Install Location");
            wizard.Next();
            wizard.Finish();
        } catch (const DriveTimeout& timeout) {
            ADD_FAILURE() << timeout.what();
        }
        ASSERT_TRUE(setup.WaitForExit(20000));
        EXPECT_EQ(setup.ExitCode(), 0u) << LogText();
    }
    EXPECT_EQ(Joined(ChangesSince(before)), Joined(InstallChanges({})));
    ExpectEntry(kRelease, {});
}

TEST_F(Installer, GuidedUninstallRemovesWhatItInstalled) {
    Snapshot before = TakeSnapshot();
    ASSERT_EQ(Install(), 0) << LogText();
    std::string copy = TempFolder() + "\\Tolvar-uninstall.exe";
    ASSERT_TRUE(::CopyFileA((ToolsFolder() + "\\Uninstall.exe").c_str(), copy.c_str(), FALSE));
    {
        DrivenProcess uninstall(copy, "_?=" + ToolsFolder());
        try {
            Wizard wizard(uninstall.Driver());
            wizard.Page("Uninstall Tolvar " + kRelease);
            wizard.Next();
            wizard.Finish("&Close");
        } catch (const DriveTimeout& timeout) {
            ADD_FAILURE() << timeout.what();
        }
        ASSERT_TRUE(uninstall.WaitForExit(20000));
        EXPECT_EQ(uninstall.ExitCode(), 0u) << LogText();
    }
    ASSERT_TRUE(::DeleteFileA(copy.c_str()));
    EXPECT_EQ(Joined(ChangesSince(before)), "");
}

// The engineer's answer when the runtime has the library loaded: Retry once
// the runtime let it go, or Cancel.
struct InUseAnswer {
    const char* name;
    int button;
    int exitCode;
};

void PrintTo(const InUseAnswer& a, std::ostream* out) {
    *out << a.name;
}

class GuidedInstallInUse : public Installer, public testing::WithParamInterface<InUseAnswer> {};

TEST_P(GuidedInstallInUse, OffersRetryAndCancel) {
    const InUseAnswer& answer = GetParam();
    const std::string library = kRuntime + std::string("\\Tolvar.dll");
    ASSERT_TRUE(::CopyFileA((Unpacked() + "\\Tolvar.dll").c_str(), library.c_str(), TRUE));
    std::shared_ptr<void> loaded = LoadedLibrary(library);
    Snapshot before = TakeSnapshot();
    MarkLog();
    {
        DrivenProcess setup(ProductInstaller());
        try {
            Wizard wizard(setup.Driver());
            wizard.Page("Choose Components");
            wizard.Next();
            wizard.Page("Panel runtime");
            wizard.Next();
            wizard.Page("Choose Install Location");
            wizard.Next();
            HWND box = WaitForMessage(library + " is in use");
            if (answer.button == IDRETRY)
                loaded.reset();
            DialogDriver::Click(box, answer.button);
            if (answer.button == IDRETRY)
                wizard.Finish();
        } catch (const DriveTimeout& timeout) {
            ADD_FAILURE() << timeout.what();
        }
        ASSERT_TRUE(setup.WaitForExit(20000));
        EXPECT_EQ(setup.ExitCode(), static_cast<DWORD>(answer.exitCode)) << NewLog();
    }
    if (answer.button == IDRETRY) {
        ExpectZipsFiles({});
        ExpectEntry(kRelease, {});
    } else {
        EXPECT_EQ(Joined(ChangesSince(before)), "");
        EXPECT_NE(NewLog().find("cancelled while " + library + " was in use"), std::string::npos)
            << NewLog();
    }
}

INSTANTIATE_TEST_SUITE_P(Installer, GuidedInstallInUse,
                         testing::Values(InUseAnswer{"Retry", IDRETRY, 0},
                                         InUseAnswer{"Cancel", IDCANCEL, 1}),
                         [](const testing::TestParamInfo<InUseAnswer>& info) {
                             return std::string(info.param.name);
                         });

// The installer file itself: a 32-bit Windows program of system DLLs only,
// with its version, that asks for administrator rights.
TEST(InstallerFile, IsA32BitProgramWithItsVersionThatAsksForAdministratorRights) {
    const std::string path = ProductInstaller();
    ASSERT_TRUE(IsPe32I386(path)) << path;
    const std::vector<std::string> system = {"KERNEL32.DLL", "USER32.DLL",  "GDI32.DLL",
                                             "ADVAPI32.DLL", "SHELL32.DLL", "COMCTL32.DLL",
                                             "OLE32.DLL"};
    for (const ImportedDll& dll : ReadImports(path)) {
        std::string name = dll.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_NE(std::find(system.begin(), system.end(), name), system.end()) << dll.name;
    }

    DWORD ignored = 0;
    std::vector<char> version(::GetFileVersionInfoSizeA(path.c_str(), &ignored));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwProductVersionMS >> 16, std::stoul(kRelease.substr(0, kRelease.find('.'))));
    char* text = nullptr;
    ASSERT_TRUE(::VerQueryValueA(version.data(), "\\StringFileInfo\\040904b0\\ProductVersion",
                                 reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(std::string(text), kRelease);
    ASSERT_TRUE(::VerQueryValueA(version.data(), "\\StringFileInfo\\040904b0\\ProductName",
                                 reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(std::string(text), "Tolvar");

    HMODULE image = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(image);
    HRSRC manifest = ::FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    std::string xml;
    if (manifest)
        xml.assign(static_cast<const char*>(::LockResource(::LoadResource(image, manifest))),
                   ::SizeofResource(image, manifest));
    ::FreeLibrary(image);
    EXPECT_NE(xml.find("level=\"requireAdministrator\""), std::string::npos) << xml;
}

} // namespace
