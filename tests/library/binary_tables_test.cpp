// The export and import tables of Tolvar.dll as the host and Windows see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pe_image.h"
#include "tolvar_library.h"

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

TEST(TolvarBinary, ExportsSevenUndecoratedNamesAtTheirOrdinals) {
    const std::map<std::string, unsigned> expected = {
        {"PasteArgs", 2},           {"NumericEntry", 10},   {"AlphaEntryNoKey", 11},
        {"NumericEntryNoKey", 12},  {"NumericEntryEx", 13}, {"AlphaEntryNoKeyEx", 14},
        {"NumericEntryNoKeyEx", 15}};
    std::map<std::string, unsigned> found;
    for (const ExportedFunction& f : ReadExports("Tolvar.dll"))
        found[f.name] = f.ordinal;
    EXPECT_EQ(found, expected);

    // By name and by ordinal the loader gives the same function.
    HMODULE module = Tolvar().module;
    for (const auto& [name, ordinal] : expected)
        EXPECT_EQ(::GetProcAddress(module, name.c_str()),
                  ::GetProcAddress(module, MAKEINTRESOURCEA(ordinal)))
            << name;
}

TEST(TolvarBinary, ImportsOnlySystemDllsAndTaglinkByOrdinal) {
    ASSERT_TRUE(IsPe32I386("Tolvar.dll"));
    const std::vector<std::string> system = {"KERNEL32.DLL", "USER32.DLL",   "GDI32.DLL",
                                             "MSVCRT.DLL",   "COMDLG32.DLL", "ADVAPI32.DLL"};
    bool taglinkSeen = false;
    for (const ImportedDll& dll : ReadImports("Tolvar.dll")) {
        std::string name = Upper(dll.name);
        if (name == "TAGLINK.DLL") {
            taglinkSeen = true;
            for (const std::string& function : dll.functions)
                EXPECT_EQ(function[0], '#') << "TAGLINK imported by name: " << function;
        } else {
            EXPECT_NE(std::find(system.begin(), system.end(), name), system.end())
                << "imports " << dll.name;
        }
    }
    EXPECT_TRUE(taglinkSeen);
}

TEST(TolvarBinary, EntryExportsRemoveTheirArgumentBytes) {
    // A stdcall function that removed too few or too many bytes leaves the
    // stack pointer moved; the call through a mismatched pointer would show it.
    char text[200];
    DWORD before, after;
    asm volatile("movl %%esp, %0" : "=r"(before));
    Tolvar().PasteArgs("MLDialogValueEntry", text);
    EXPECT_EQ(Tolvar().AlphaEntryNoKey(nullptr, "x"), -1);
    EXPECT_EQ(Tolvar().AlphaEntryNoKeyEx(nullptr, "x", 1, 2), -1);
    // Equal limits: -1 before anything is opened.
    EXPECT_EQ(Tolvar().NumericEntry("t", 1, 1, "p", "c", "l", "h", "n", "m1", "m2"), -1);
    EXPECT_EQ(Tolvar().NumericEntryNoKey("t", 1, 1, "p", "c", "l", "h", "n", "m1", "m2"), -1);
    EXPECT_EQ(Tolvar().NumericEntryEx("t", 1, 1, "p", "c", "l", "h", "n", "m1", "m2", 3, 4), -1);
    EXPECT_EQ(Tolvar().NumericEntryNoKeyEx("t", 1, 1, "p", "c", "l", "h", "n", "m1", "m2", 3, 4),
              -1);
    asm volatile("movl %%esp, %0" : "=r"(after));
    EXPECT_EQ(before, after);
}

} // namespace
