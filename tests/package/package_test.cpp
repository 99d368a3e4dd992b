// The unpacked installation ZIP, as an engineer would copy it onto a panel.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "pe_image.h"

namespace {

// Windows ignores case in DLL names, so they are compared in upper case. The parameter is unsigned
// char because toupper is undefined for negative values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Gives "a.b.c.d", or an empty string when the file is missing or has no version resource.
std::string FileVersion(const std::string& path) {
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> data(size);
    if (!size || !::GetFileVersionInfoA(path.c_str(), 0, size, data.data()))
        return "";
    // Will point into data, so it is valid only as long as that buffer lives and is not resized.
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
    // A product version that differs is appended, so comparing the result with one plain version
    // checks both and a failure shows both.
    return file == product ? file : file + " / product " + product;
}

// Paths are relative, so the tests must run with the unpacked folder as current directory.
struct Deliverable {
    const char* file;
    const char* version;
};

class PackagedBinary : public testing::TestWithParam<Deliverable> {};

TEST_P(PackagedBinary, IsAPe32WithItsVersionAndSystemImportsOnly) {
    const Deliverable& d = GetParam();
    // ASSERT, because reading imports makes sense only once the file is known to be such an image.
    ASSERT_TRUE(IsPe32I386(d.file)) << d.file;
    EXPECT_EQ(FileVersion(d.file), d.version);
    // Must be in upper case, as the imported names are converted before the search. A new
    // dependency of a binary has to be entered here.
    const std::vector<std::string> allowed = {"KERNEL32.DLL", "USER32.DLL",   "GDI32.DLL",
                                              "MSVCRT.DLL",   "COMDLG32.DLL", "ADVAPI32.DLL",
                                              "SHELL32.DLL",  "TAGLINK.DLL"};
    for (const ImportedDll& dll : ReadImports(d.file)) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), Upper(dll.name)), allowed.end())
            << d.file << " imports " << dll.name;
        // The windows are Unicode, but files and fonts stay in the system's
        // 8-bit code page: no wide profile, font or font-picker function.
        if (Upper(dll.name) != "KERNEL32.DLL" && Upper(dll.name) != "GDI32.DLL" &&
            Upper(dll.name) != "COMDLG32.DLL")
            continue;
        for (const std::string& f : dll.functions) {
            // GetPrivateProfileStringW and ChooseFontW are caught by this, while TextOutW passes
            // because it has neither word. The test for the final W runs only when one of the
            // words was found, so the name is not empty there.
            bool textOfFiles =
                f.find("Profile") != std::string::npos || f.find("Font") != std::string::npos;
            EXPECT_TRUE(!textOfFiles || f.back() != 'W') << d.file << " calls " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zip, PackagedBinary,
                         testing::Values(Deliverable{"Tolvar.dll", "1.0.1.0"},
                                         Deliverable{"Varnel.exe", "1.1.0.1"},
                                         Deliverable{"Preview\\TolvarPreview.exe", "1.0.1.0"},
                                         Deliverable{"Preview\\TAGLINK.dll", "1.0.1.0"}));

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Bytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(PackagedPreview, ShowsTheProductsOwnLibrary) {
    std::string product = Bytes("Tolvar.dll");
    // Without this, two missing files would count as equal below.
    ASSERT_FALSE(product.empty());
    // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both binaries on failure.
    EXPECT_TRUE(Bytes("Preview\\Tolvar.dll") == product);
}

// An entry in the import table would make Windows load that DLL before the program's own code
// runs, and the start would fail if it were not found.
TEST(PackagedPreview, LoadsTheLibraryItselfAndImportsNoTagAccess) {
    for (const ImportedDll& dll : ReadImports("Preview\\TolvarPreview.exe"))
        EXPECT_TRUE(Upper(dll.name) != "TOLVAR.DLL" && Upper(dll.name) != "TAGLINK.DLL")
            << dll.name;
}

TEST(PackagedPreview, TagStoreExportsEveryOrdinalTheLibraryImports) {
    std::vector<std::string> exported;
    for (const ExportedFunction& f : ReadExports("Preview\\TAGLINK.dll"))
        exported.push_back("#" + std::to_string(f.ordinal));
    // Counts the comparisons, so the test cannot pass merely because no import of this DLL was
    // seen.
    size_t imported = 0;
    for (const ImportedDll& dll : ReadImports("Preview\\Tolvar.dll")) {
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

TEST(PackagedTexts, InstallTextAndLicenceAreThere) {
    for (const char* name : {"INSTALL.txt", "LICENSE"}) {
        // Only opening is tested; the contents are not read.
        std::ifstream file(name);
        EXPECT_TRUE(file.good()) << name;
    }
}

} // namespace
