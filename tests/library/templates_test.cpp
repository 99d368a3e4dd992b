// Dialog templates as they stand in Tolvar.dll, and the script-editor templates.
#include <gtest/gtest.h>

#include "dialog_template.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// Positions and sizes here are dialog units. The item order matters too: it is the tab order, and
// the entry field comes first. The prompt is a read-only edit without WS_TABSTOP, so the Tab key
// passes it by.
TEST(DialogTemplates, StringEntryTemplate) {
    DialogTemplate t = ReadDialogTemplate(Tolvar().module, IDD_STRING_ENTRY);
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(t.caption, "Tolvar");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, "MS Sans Serif");
    EXPECT_EQ(t.x, 4);
    EXPECT_EQ(t.y, 6);
    EXPECT_EQ(t.cx, 314);
    EXPECT_EQ(t.cy, 63);
    ExpectItems(
        t, {
               {"Edit", "", IDC_STRING_ENTRY, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 1,
                20, 311, 12},
               {"Button", "OK", IDOK, kChild | WS_TABSTOP | BS_OWNERDRAW, 113, 38, 40, 20},
               {"Button", "Cancel", IDCANCEL, kChild | WS_TABSTOP | BS_OWNERDRAW, 159, 38, 40, 20},
               {"Edit", "", IDC_STRING_PROMPT, kChild | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL, 2,
                3, 311, 12},
           });
}

TEST(ButtonImages, SixImagesOfSixtyFourByFortyInSixteenColoursFoundInAnyCase) {
    for (const char* name : {"OKUP", "OKDOWN", "OKFOCUS", "CANCELUP", "CANCELDOWN", "CANCELFOCUS",
                             "OkUp", "okfocus", "CancelDown"}) {
        HBITMAP bitmap = ::LoadBitmapA(Tolvar().module, name);
        ASSERT_TRUE(bitmap) << name;
        // Type 2 is RT_BITMAP. The header is read from the resource itself because LoadBitmap may
        // convert the image to the display's format, which would hide the stored 4 bits per pixel,
        // that is 2^4 = 16 colours.
        HRSRC resource = ::FindResourceA(Tolvar().module, name, MAKEINTRESOURCEA(2));
        ASSERT_TRUE(resource) << name;
        auto* header = static_cast<const BITMAPINFOHEADER*>(
            ::LockResource(::LoadResource(Tolvar().module, resource)));
        EXPECT_EQ(header->biWidth, 64) << name;
        EXPECT_EQ(header->biHeight, 40) << name;
        EXPECT_EQ(header->biBitCount, 4) << name;
        ::DeleteObject(bitmap);
    }
}

TEST(PasteArgsExport, GivesTemplatesThroughTheRealExport) {
    char text[200];
    // 1638419 is 25 * 65536 + 19, and in the text below txtTag runs from offset 19 up to 25.
    EXPECT_EQ(Tolvar().PasteArgs("mldialogvalueentry", text), 1638419u);
    EXPECT_STREQ(text, "mldialogvalueentry(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,"
                       "txtNew,Msg1,Msg2);");
    EXPECT_EQ(Tolvar().PasteArgs("MLNoKeyDialogValueEntryEx", text), 2097178u);
    EXPECT_EQ(Tolvar().PasteArgs("", text), 0u);
    // Even when the result is 0 the buffer is written, with a lone bracket after the empty name.
    EXPECT_STREQ(text, "(");
}

} // namespace
