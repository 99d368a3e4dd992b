// The unpacked installation ZIP, as an engineer would copy it onto a panel.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pe_image.h"

namespace {

// Windows ignores case in file names, so names are compared in capitals. The lambda takes an
// unsigned char because toupper is undefined for negative values other than EOF.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Gives "" for a file without version data. Equal file and product versions give one text;
// different ones give a longer text that matches no expected version, so one comparison checks
// both.
std::string FileVersion(const std::string& path) {
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> data(size);
    if (!size || !::GetFileVersionInfoA(path.c_str(), 0, size, data.data()))
        return "";
    // VerQueryValue sets this to a place inside data, so data must live as long as info is used.
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length))
        return "";
    auto part = [](DWORD v, int shift) { return std::to_string((v >> shift) & 0xFFFF); };
    std::string file = part(info->dwFileVersionMS, 16) + "." + part(info->dwFileVersionMS, 0) +
                       "." + part(info->dwFileVersionLS, 16) + "." + part(info->dwFileVersionLS, 0);
    std::string product =
        part(info->dwProductVersionMS, 16) + "." + part(info->dwProductVersionMS, 0) + "." +
        part(info->dwProductVersionLS, 16) + "." + part(info->dwProductVersionLS, 0);
    return file == product ? file : file + " / product " + product;
}

// The paths are relative, so the tests must run with the unpacked ZIP as their current folder.
struct Deliverable {
    const char* file;
    const char* version;
};

class PackagedBinary : public testing::TestWithParam<Deliverable> {};

TEST_P(PackagedBinary, IsAPe32WithItsVersionAndSystemImportsOnly) {
    const Deliverable& d = GetParam();
    // Stops here for anything else, since the checks that follow read the file as such an image.
    ASSERT_TRUE(IsPe32I386(d.file)) << d.file;
    EXPECT_EQ(FileVersion(d.file), d.version);
    // COMCTL32 for Varnel's tip on a disabled Preview, OLE32 for its folder
    // picker.
    const std::vector<std::string> allowed = {
        "KERNEL32.DLL", "USER32.DLL",  "GDI32.DLL",    "MSVCRT.DLL", "COMDLG32.DLL",
        "ADVAPI32.DLL", "SHELL32.DLL", "COMCTL32.DLL", "OLE32.DLL",  "TAGLINK.DLL"};
    for (const ImportedDll& dll : ReadImports(d.file)) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), Upper(dll.name)), allowed.end())
            << d.file << " imports " << dll.name;
        // The windows are Unicode, but files and fonts stay in the system's
        // 8-bit code page: no wide profile, font or font-picker function.
        if (Upper(dll.name) != "KERNEL32.DLL" && Upper(dll.name) != "GDI32.DLL" &&
            Upper(dll.name) != "COMDLG32.DLL")
            continue;
        // Windows marks the two forms of a text function by their last letter: CreateFontIndirectW
        // would fail here, CreateFontIndirectA passes. back() is reached only for a name that
        // contains one of the two words, so never for an empty one.
        for (const std::string& f : dll.functions) {
            bool textOfFiles =
                f.find("Profile") != std::string::npos || f.find("Font") != std::string::npos;
            EXPECT_TRUE(!textOfFiles || f.back() != 'W') << d.file << " calls " << f;
        }
    }
}

// The copy of Tolvar.dll in Private is not listed, because another test compares it byte by byte
// with the one listed here.
INSTANTIATE_TEST_SUITE_P(Zip, PackagedBinary,
                         testing::Values(Deliverable{"Tolvar.dll", "1.0.1.0"},
                                         Deliverable{"Varnel.exe", "1.1.0.1"},
                                         Deliverable{"Preview\\TolvarPreview.exe", "1.0.1.0"},
                                         Deliverable{"Preview\\TolvarPreview.com", "1.0.1.0"},
                                         Deliverable{"Preview\\Private\\TAGLINK.dll", "1.0.1.0"}));

// Binary mode keeps line ends and control characters as they are. A missing file gives an empty
// string, so callers must rule that out themselves.
std::string Bytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(PackagedPreview, ShowsTheProductsOwnLibrary) {
    std::string product = Bytes("Tolvar.dll");
    // Without this, two missing files would count as equal.
    ASSERT_FALSE(product.empty());
    // Compared inside EXPECT_TRUE so that a difference does not print two whole libraries.
    EXPECT_TRUE(Bytes("Preview\\Private\\Tolvar.dll") == product);
}

// Windows resolves a program's imports before its first line runs, and both libraries lie in
// Private, not beside the programs. An import of either would keep the preview from starting or
// bind it to some other copy.
TEST(PackagedPreview, LoadsTheLibraryItselfAndImportsNoTagAccess) {
    for (const char* program : {"Preview\\TolvarPreview.exe", "Preview\\TolvarPreview.com"})
        for (const ImportedDll& dll : ReadImports(program))
            EXPECT_TRUE(Upper(dll.name) != "TOLVAR.DLL" && Upper(dll.name) != "TAGLINK.DLL")
                << dll.name;
}

TEST(PackagedPreview, TagStoreExportsEveryOrdinalTheLibraryImports) {
    std::vector<std::string> exported;
    // Written as "#" and the number, the form in which ReadImports names a function imported by
    // ordinal. An import by name would find no match here and fail.
    for (const ExportedFunction& f : ReadExports("Preview\\Private\\TAGLINK.dll"))
        exported.push_back("#" + std::to_string(f.ordinal));
    // Counted so that the test cannot pass merely because no import was found.
    size_t imported = 0;
    for (const ImportedDll& dll : ReadImports("Preview\\Private\\Tolvar.dll")) {
        if (Upper(dll.name) != "TAGLINK.DLL")
            continue;
        for (const std::string& function : dll.functions) {
            ++imported;
            EXPECT_NE(std::find(exported.begin(), exported.end(), function), exported.end())
                << function;
        }
    }
    EXPECT_GT(imported, 0u);
}

// The names of the files (not folders) in folder, in capitals, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that is missing gives an empty list, which then differs from the expected one.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(Upper(found.cFileName));
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    // The order in which Windows lists files depends on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PackagedPreview, KeepsTheFilesNamedAsARuntimesInItsPrivateFolder) {
    // The whole list is compared, so an additional file fails as well as a missing one.
    EXPECT_EQ(FilesIn("Preview"),
              (std::vector<std::string>{"TOLVARPREVIEW.COM", "TOLVARPREVIEW.EXE"}));
    EXPECT_EQ(FilesIn("Preview\\Private"), (std::vector<std::string>{"TAGLINK.DLL", "TOLVAR.DLL"}));
}

// A folder as a panel runtime's holds it: its own TAGLINK.dll, and Tolvar.dll
// installed beside it. Removed with what was copied into it.
class RuntimeFolder {
  public:
    RuntimeFolder() {
        char temp[MAX_PATH] = "";
        ::GetTempPathA(sizeof temp, temp);
        // The path from GetTempPath already ends in a backslash. The process number keeps two runs
        // at the same time out of each other's folder.
        m_folder = std::string(temp) + "tolvar-runtime-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(m_folder.c_str(), nullptr);
        for (const char* name : {"TAGLINK.dll", "Tolvar.dll"}) {
            // The text marks the file as the runtime's, so a later look at the content shows
            // whether it was replaced.
            std::ofstream file(m_folder + "\\" + name, std::ios::binary);
            file << "the runtime's own " << name;
        }
    }
    ~RuntimeFolder() { Remove(m_folder); }
    const std::string& Path() const { return m_folder; }

  private:
    // RemoveDirectory takes only empty folders, so the content goes first, subfolders by
    // recursion. The search is closed before that, as an open one keeps the folder in use.
    static void Remove(const std::string& folder) {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // The names "." and ".." are skipped below; following them would lead back into
                // this folder or out of it into its parent.
                std::string name = found.cFileName, path = folder + "\\" + name;
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    ::DeleteFileA(path.c_str());
                else if (name != "." && name != "..")
                    Remove(path);
            } while (::FindNextFileA(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryA(folder.c_str());
    }
    std::string m_folder;
};

// Copies every file of from into to, folders and all, as an engineer's copy
// of "everything in Preview" would; false at the first file that is there.
bool CopyWithoutReplacing(const std::string& from, const std::string& to) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // A refused file does not end the walk: the remaining ones are still tried, and each refusal
    // adds its own failure message.
    bool copied = true;
    do {
        std::string name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            // The last argument, TRUE, makes CopyFile fail instead of replacing a file that
            // exists.
            bool done =
                ::CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), TRUE) != 0;
            EXPECT_TRUE(done) << name << " would replace the runtime's own";
            copied = copied && done;
        } else if (name != "." && name != "..") {
            ::CreateDirectoryA((to + "\\" + name).c_str(), nullptr);
            // The recursive call stands first: after an earlier failure, && would otherwise skip
            // the subfolder.
            copied = CopyWithoutReplacing(from + "\\" + name, to + "\\" + name) && copied;
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return copied;
}

TEST(PackagedPreview, CopiedIntoARuntimesFolderReplacesNothing) {
    RuntimeFolder runtime;
    EXPECT_TRUE(CopyWithoutReplacing("Preview", runtime.Path()));
    // Checks the content as well, independently of what the copy reported.
    for (const char* name : {"TAGLINK.dll", "Tolvar.dll"})
        EXPECT_EQ(Bytes((runtime.Path() + "\\" + name).c_str()),
                  std::string("the runtime's own ") + name);
}

TEST(PackagedPreview, OffersTheConsoleAProgramOfItsOwnBeforeTheWindow) {
    // cmd runs a .com before an .exe of the same name; only a console
    // program keeps the prompt waiting for the report.
    EXPECT_EQ(PeSubsystem("Preview\\TolvarPreview.com"), IMAGE_SUBSYSTEM_WINDOWS_CUI);
    // Windows gives a program of this kind no console window, so none flashes up when it is
    // started from the desktop.
    EXPECT_EQ(PeSubsystem("Preview\\TolvarPreview.exe"), IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST(PackagedTexts, InstallTextAndLicenceAreThere) {
    // Opening the file is all that is checked; its text may be anything.
    for (const char* name : {"INSTALL.txt", "LICENSE"}) {
        std::ifstream file(name);
        EXPECT_TRUE(file.good()) << name;
    }
}

} // namespace
