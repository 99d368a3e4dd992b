// What Varnel.exe holds: its templates, texts, icon, button images, version,
// and the DLLs it needs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "dialog_template.h"
#include "pe_image.h"
#include "resource.h"
#include "varnel_process.h"

namespace {

// Mapped once, on the first call, and kept for the life of the test process, so pointers from
// LockResource stay valid in each test. LOAD_LIBRARY_AS_DATAFILE lets the resources be read
// without running any of the program's code.
HMODULE Program() {
    static HMODULE module =
        ::LoadLibraryExA(VarnelProcess::ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return module;
}

// MAKELANGID puts the sublanguage above the low ten bits: 1 << 10 | 7 gives 0x0407. The version
// test below spells the same number in its "040704E4" block name.
const WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
const WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
const DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(VarnelResources, MainDialogTemplate) {
    DialogTemplate t = ReadDialogTemplate(Program(), IDD_VARNEL_DIALOG);
    EXPECT_TRUE(t.extended);
    // The whole style word is compared, so an extra bit fails as surely as a missing one.
    // DS_SETFONT is what makes the template carry the point size and face name checked below.
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                             WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(t.exStyle, DWORD(WS_EX_APPWINDOW));
    EXPECT_EQ(t.caption, "Varnel");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, "MS Sans Serif");
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 0);
    // Wider than the original 282 units: the options, Browse, Preview and Apply
    // stand beside the original controls, which keep their places.
    EXPECT_EQ(t.cx, 470);
    // The size has to hold the outermost items: the note ends at 164 + 34 = 198, and the Options
    // group at 270 + 192 = 462, within 204 and 470.
    EXPECT_EQ(t.cy, 204);
    const DWORD field = kChild | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
    const DWORD label = kChild | WS_GROUP | SS_RIGHT;
    const DWORD check = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
    // For a drop-down list the height in the template includes the opened list, hence 150 and 60
    // in the rows below, although the closed boxes are about as high as the other controls.
    const DWORD list = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
    // The order of the rows matters as well as their content, because Windows takes the tab order
    // and the WS_GROUP ranges from the order of the items in the template.
    ExpectItems(
        t, {
               {"Button", "Current Font", -1, kChild | BS_GROUPBOX, 18, 51, 245, 109},
               {"Static", "Font:", -1, label, 25, 74, 29, 11},
               {"Edit", "", IDC_FONT_NAME, field, 65, 70, 187, 15},
               {"Static", "Size:", -1, label, 25, 94, 29, 11},
               {"Edit", "", IDC_FONT_SIZE, field, 65, 90, 33, 15},
               {"Static", "Style:", -1, label, 25, 113, 29, 11},
               {"Edit", "", IDC_FONT_STYLE, field, 65, 110, 122, 15},
               {"Button", "Select Font", IDC_SELECT_FONT, kChild | WS_TABSTOP, 65, 130, 114, 20},
               {"Button", "OK", IDOK, kChild | WS_TABSTOP | BS_OWNERDRAW, 70, 173, 40, 14},
               {"Button", "Cancel", IDCANCEL, kChild | WS_TABSTOP | BS_OWNERDRAW, 114, 173, 40, 14},
               {"Button", "Help", IDHELP, kChild | WS_TABSTOP | BS_OWNERDRAW, 160, 173, 40, 14},
               {"ComboBox", "", IDC_APP_LIST,
                kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 24, 22, 232, 83},
               {"Button", "Orvane Application", -1, kChild | BS_GROUPBOX, 18, 7, 245, 36},
               // The new controls come after, in their tab order.
               {"Button", "Browse...", IDC_BROWSE, kChild | WS_TABSTOP, 270, 21, 90, 14},
               {"Button", "Preview", IDC_PREVIEW, kChild | WS_TABSTOP, 366, 21, 90, 14},
               {"Button", "Options", -1, kChild | BS_GROUPBOX, 270, 51, 192, 109},
               {"Button", "Keep dialogs on the screen", IDC_FIT_TO_SCREEN, check | WS_GROUP, 278,
                66, 176, 10},
               {"Button", "Widen dialogs to their texts", IDC_FIT_TEXTS, check, 278, 82, 176, 10},
               {"Static", "Script texts:", -1, kChild | WS_GROUP, 278, 101, 62, 8},
               {"ComboBox", "", IDC_CODE_PAGE, list, 342, 99, 112, 150},
               {"Static", "Reading direction:", -1, kChild | WS_GROUP, 278, 119, 62, 8},
               {"ComboBox", "", IDC_DIRECTION, list, 342, 117, 112, 60},
               {"Button", "Mirror the layout", IDC_MIRROR_LAYOUT, check, 278, 138, 176, 10},
               {"Static", "", IDC_IGNORED_NOTE, kChild | WS_GROUP | SS_NOPREFIX, 270, 164, 192, 34},
               {"Button", "Apply", IDC_APPLY, kChild | WS_TABSTOP, 210, 178, 50, 14},
           });
}

TEST(VarnelResources, AboutBoxTemplate) {
    DialogTemplate t = ReadDialogTemplate(Program(), IDD_ABOUTBOX);
    EXPECT_FALSE(t.extended);
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(t.caption, "About Varnel");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, "MS Sans Serif");
    EXPECT_EQ(t.cx, 217);
    EXPECT_EQ(t.cy, 55);
    // In an SS_ICON static the title names the icon resource and is not text to show, so the first
    // row has "#128" where the others have a caption.
    ExpectItems(t, {
                       {"Static", "#128", -1, kChild | SS_ICON, 11, 17, 20, 20},
                       {"Static", "Varnel, Version 1.1", -1,
                        kChild | WS_GROUP | SS_LEFT | SS_NOPREFIX, 40, 10, 119, 8},
                       {"Button", "OK", IDOK, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        178, 7, 32, 14},
                   });
}

TEST(VarnelResources, LanguagesGermanButForTheButtonImages) {
    // Names are either numbers packed into a pointer or real strings. String resources are stored
    // in blocks of sixteen, so a text is found by its block: id 100, for example, would lie in
    // block 100 / 16 + 1 = 7.
    const struct {
        LPCSTR type;
        LPCSTR name;
        WORD language;
    } resources[] = {
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_VARNEL_DIALOG), kGerman},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_ABOUTBOX), kGerman},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDR_MAINFRAME), kGerman},
        {RT_STRING, MAKEINTRESOURCEA(IDS_ABOUTBOX / 16 + 1), kGerman},
        {RT_VERSION, MAKEINTRESOURCEA(1), kGerman},
        {RT_BITMAP, "OKUP", kEnglishUs},
        {RT_BITMAP, "HELPFOCUS", kEnglishUs},
    };
    // The failure message has to tell the two kinds of name apart: streaming a packed number as a
    // char pointer would read from an address that is no string.
    for (const auto& r : resources)
        EXPECT_TRUE(::FindResourceExA(Program(), r.type, r.name, r.language))
            << reinterpret_cast<UINT_PTR>(r.type) << " "
            << (IS_INTRESOURCE(r.name) ? std::to_string(reinterpret_cast<UINT_PTR>(r.name))
                                       : r.name);
}

TEST(VarnelResources, AboutItemTextHasTheUmlautOfCodePage1252) {
    // Starts empty, so a text that fails to load shows up as a plain mismatch in the comparison.
    wchar_t wide[64] = L"";
    ::LoadStringW(Program(), IDS_ABOUTBOX, wide, 64);
    EXPECT_EQ(std::wstring(wide), L"Inf&o \u00fcber Varnel...");
    // LoadStringA converts to the ANSI code page of the machine. The byte 0xFC stands for the
    // umlaut under 1252 but not under every other page, so the narrow text is checked there alone.
    if (::GetACP() == 1252) {
        char text[64] = "";
        ::LoadStringA(Program(), IDS_ABOUTBOX, text, sizeof text);
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the "be" of the next word would become part of the escape.
        EXPECT_EQ(std::string(text), "Inf&o \xfc"
                                     "ber Varnel...");
    }
}

TEST(VarnelResources, IconIsOne32By32ImageInSixteenColours) {
    HRSRC group = ::FindResourceA(Program(), MAKEINTRESOURCEA(IDR_MAINFRAME), RT_GROUP_ICON);
    ASSERT_TRUE(group);
    // A group icon resource starts with a six-byte header, whose count is at offset 4, followed by
    // one entry per image. The fields are copied out with memcpy, which needs no alignment.
    const BYTE* directory =
        static_cast<const BYTE*>(::LockResource(::LoadResource(Program(), group)));
    WORD count, bitCount, id;
    std::memcpy(&count, directory + 4, 2);
    ASSERT_EQ(count, 1);
    const BYTE* entry = directory + 6;
    EXPECT_EQ(entry[0], 32);
    EXPECT_EQ(entry[1], 32);
    EXPECT_EQ(entry[2], 16);
    // Offset 6 of the entry is the bit depth, where 4 bits give the 16 colours of the byte above;
    // offset 12 is the id of the RT_ICON resource with the pixels.
    std::memcpy(&bitCount, entry + 6, 2);
    EXPECT_EQ(bitCount, 4);
    std::memcpy(&id, entry + 12, 2);
    HRSRC image = ::FindResourceA(Program(), MAKEINTRESOURCEA(id), RT_ICON);
    ASSERT_TRUE(image);
    // Building a real icon shows that Windows can decode the image and that the directory does not
    // just describe it. TRUE asks for an icon, not a cursor.
    HICON icon = ::CreateIconFromResourceEx(
        static_cast<BYTE*>(::LockResource(::LoadResource(Program(), image))),
        ::SizeofResource(Program(), image), TRUE, 0x00030000, 32, 32, 0);
    EXPECT_TRUE(icon);
    ::DestroyIcon(icon);
}

// One 64 x 40 button image as its palette indices.
struct ButtonImage {
    // The zeros remain when a resource is missing, so the size checks of the caller fail too.
    // Pixels are stored by row and then column, with row 0 at the top.
    int width = 0, height = 0, bits = 0;
    BYTE pixel[40][64] = {};
};

ButtonImage ReadButtonImage(const char* name) {
    ButtonImage image;
    HRSRC resource = ::FindResourceA(Program(), name, RT_BITMAP);
    // ADD_FAILURE is used because the fatal ASSERT macros need a function returning void. The
    // caller gets an empty image and goes on to the other ones.
    if (!resource) {
        ADD_FAILURE() << "no image " << name;
        return image;
    }
    // A bitmap resource has no BITMAPFILEHEADER; it begins directly with the info header.
    auto* header =
        static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(Program(), resource)));
    image.width = header->biWidth;
    image.height = header->biHeight;
    image.bits = header->biBitCount;
    // The arithmetic below holds for 64 x 40 at 4 bits alone. Any other image is returned with its
    // real sizes and blank pixels, and the caller reports the sizes.
    if (image.width != 64 || image.height != 40 || image.bits != 4)
        return image;
    // A colour count of 0 means the full palette, 16 entries at 4 bits. Each entry takes 4 bytes,
    // so with a 40-byte header the rows begin at 40 + 64 = 104.
    int colours = header->biClrUsed ? static_cast<int>(header->biClrUsed) : 16;
    const BYTE* rows = reinterpret_cast<const BYTE*>(header) + header->biSize + 4 * colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows are stored bottom-up, 64 pixels in 32 bytes, which is a multiple of 4 and needs
            // no padding. Pixel x = 5 of the top row is in byte 39 * 32 + 2 = 1250.
            BYTE pair = rows[(39 - y) * 32 + x / 2];
            // The left pixel of each pair is in the high four bits: x = 4 takes the high half, x =
            // 5 the low half.
            image.pixel[y][x] = x % 2 ? pair & 0x0F : pair >> 4;
        }
    return image;
}

TEST(VarnelResources, NineButtonImagesRaisedSunkenAndFocused) {
    // These are palette indices; the colours stored in the palette are not compared.
    const BYTE black = 0, white = 15;
    for (std::string button : {"OK", "CANCEL", "HELP"}) {
        SCOPED_TRACE(button);
        ButtonImage up = ReadButtonImage((button + "UP").c_str());
        ButtonImage down = ReadButtonImage((button + "DOWN").c_str());
        ButtonImage focus = ReadButtonImage((button + "FOCUS").c_str());
        for (const ButtonImage* image : {&up, &down, &focus}) {
            EXPECT_EQ(image->width, 64);
            EXPECT_EQ(image->height, 40);
            EXPECT_EQ(image->bits, 4);
        }
        // Raised: light above and left, dark below and right; sunken the other way.
        EXPECT_EQ(up.pixel[0][0], white);
        EXPECT_EQ(up.pixel[39][63], black);
        EXPECT_EQ(down.pixel[0][0], black);
        EXPECT_EQ(down.pixel[39][63], white);
        EXPECT_EQ(focus.pixel[0][0], white);
        // The focus frame is black all round.
        for (int x = 3; x <= 60; ++x)
            EXPECT_TRUE(focus.pixel[3][x] == black && focus.pixel[36][x] == black) << x;
        // Down: the picture and the word moved one pixel right and down.
        int differences = 0, picture = 0;
        // With the shift, the compared area reaches row 35 and column 59, just inside the focus
        // frame at row 36 and clear of the raised or sunken edges.
        for (int y = 4; y < 35; ++y)
            for (int x = 4; x < 59; ++x) {
                differences += down.pixel[y + 1][x + 1] != up.pixel[y][x];
                // Index 7 is taken as the button's face. Counting the other pixels keeps two blank
                // images from passing with no differences.
                picture += up.pixel[y][x] != 7;
            }
        EXPECT_EQ(differences, 0);
        EXPECT_GT(picture, 50);
    }
}

TEST(VarnelBinary, VersionIs1101) {
    std::string path = VarnelProcess::ProgramPath();
    DWORD ignored = 0;
    // The size is 0 when the file has no version information, which leaves the vector empty and
    // stops the test at the next line.
    std::vector<BYTE> info(::GetFileVersionInfoSizeA(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    // The root block is the fixed version structure. VerQueryValue returns a pointer into info, so
    // that buffer must outlive fixed and text.
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    char* text = nullptr;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\StringFileInfo\\040704E4\\FileVersion",
                                 reinterpret_cast<void**>(&text), &size));
    EXPECT_EQ(std::string(text), "1.1.0.1");
}

TEST(VarnelBinary, A32BitWindowsProgramImportingOnlySystemDlls) {
    std::string path = VarnelProcess::ProgramPath();
    EXPECT_TRUE(IsPe32I386(path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), sizeof(IMAGE_DOS_HEADER));
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
    // The 32-bit header layout fits a PE32 file, which the check at the top of the test asks for.
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(file.data() + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

    // COMCTL32 for the tip of a disabled Preview, SHELL32 and ole32 for the
    // folder picker.
    const char* system[] = {"KERNEL32.dll", "USER32.dll",  "GDI32.dll", "COMDLG32.dll",
                            "COMCTL32.dll", "SHELL32.dll", "ole32.dll", "msvcrt.dll"};
    std::vector<ImportedDll> imports = ReadImports(path);
    // Without this, an empty import list would pass the loop without checking anything.
    EXPECT_FALSE(imports.empty());
    // The check runs one way: an import outside the list fails, but a listed DLL that is not
    // imported does not. Names are compared without case, as Windows does when it loads them.
    for (const ImportedDll& dll : imports)
        EXPECT_TRUE(std::any_of(std::begin(system), std::end(system), [&](const char* name) {
            return ::lstrcmpiA(name, dll.name.c_str()) == 0;
        })) << dll.name;
}

} // namespace
