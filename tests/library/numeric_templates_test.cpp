// Templates 136 and 133 as they stand in Tolvar.dll: the keypad template is the
// numeric one with the keys between the entry field and the buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_template.h"
#include "numeric_dialogs.h"

namespace {

// Checks the dialog templates stored in the library against lists of controls built here. Both
// lists come from the same two helpers, UpperPart and Fields, which take the ids from the variant;
// the buttons, and for the keypad the keys, go between them. The order of the pushes is the
// expected order of the controls, so a moved line changes what is tested.
const DWORD kChild = WS_CHILD | WS_VISIBLE;
const DWORD kBar = kChild | SS_BLACKRECT;
const DWORD kImageButton = kChild | BS_OWNERDRAW | BS_CENTER | BS_VCENTER;
const DWORD kLabel = kChild | ES_READONLY | ES_RIGHT | ES_AUTOHSCROLL;
const DWORD kShown = kChild | ES_READONLY | ES_LEFT | ES_AUTOHSCROLL;

// The entry field is the one item in either list with WS_TABSTOP.
std::vector<TemplateItem> UpperPart(const NumericVariant& v) {
    return {
        {"Static", "", -1, kBar, 2, 16, 184, 2},
        {"Static", "", -1, kBar, 2, 37, 184, 2},
        {"Static", "", -1, kBar, 2, 76, 185, 2},
        {"Edit", "", v.entry, kChild | WS_BORDER | WS_TABSTOP | ES_LEFT, 66, 82, 120, 14},
        {"Static", "", -1, kBar, 1, 101, 184, 2},
    };
}

std::vector<TemplateItem> Fields(const NumericVariant& v) {
    return {
        {"Edit", "", v.prompt, kChild | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL, 0, 2, 192, 12},
        {"Edit", "", v.curLabel, kLabel, 3, 20, 60, 14},
        {"Edit", "", v.curValue, kShown, 64, 20, 124, 14},
        {"Edit", "", v.minLabel, kLabel, 2, 43, 60, 13},
        {"Edit", "", v.minValue, kShown, 64, 43, 124, 14},
        {"Edit", "", v.maxLabel, kLabel, 2, 58, 60, 15},
        {"Edit", "", v.maxValue, kShown, 64, 58, 124, 15},
        {"Edit", "", v.newLabel, kLabel, 3, 82, 61, 14},
    };
}

std::vector<TemplateItem> NumericItems() {
    std::vector<TemplateItem> items = UpperPart(kNoKeypad);
    items.push_back({"Button", "Ok", IDOK, kImageButton, 49, 109, 41, 19});
    items.push_back({"Button", "Cancel", IDCANCEL, kImageButton, 93, 109, 41, 19});
    for (const TemplateItem& item : Fields(kNoKeypad))
        items.push_back(item);
    return items;
}

std::vector<TemplateItem> KeypadItems() {
    std::vector<TemplateItem> items = UpperPart(kKeypad);
    const DWORD key = kChild | BS_PUSHBUTTON;
    const char* rows[] = {"789", "456", "123", "-0."};
    // Columns are 29 units apart for keys 28 wide, which leaves a gap of one; rows are 24 apart
    // and touch. The minus, in row 3 and column 0, lands at 37, 179.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            char c = rows[row][column];
            // Digits rely on consecutive ids: '7' gives IDC_KEY_DIGIT_0 + 7.
            int id = c == '-'   ? IDC_KEY_MINUS
                     : c == '.' ? IDC_KEY_POINT
                                : IDC_KEY_DIGIT_0 + (c - '0');
            items.push_back({"Button", std::string(1, c), id, key,
                             static_cast<short>(37 + 29 * column),
                             static_cast<short>(107 + 24 * row), 28, 24});
        }
    // Placed apart from the grid: a fourth column would start at 124, not 129, and this key is one
    // unit lower than the others.
    items.push_back({"Button", "<---", IDC_KEY_BACKSPACE, key, 129, 107, 28, 23});
    items.push_back({"Static", "", -1, kBar, 1, 207, 185, 2});
    items.push_back({"Button", "Ok", IDOK, kImageButton, 38, 214, 41, 19});
    items.push_back({"Button", "Cancel", IDCANCEL, kImageButton, 81, 214, 42, 19});
    for (const TemplateItem& item : Fields(kKeypad))
        items.push_back(item);
    return items;
}

struct TemplateCase {
    int id;
    short height;
    std::vector<TemplateItem> items;
};

TEST(NumericTemplates, ControlsInOrderWithTheEntryFieldTheOnlyTabStop) {
    const TemplateCase cases[] = {{IDD_NUMERIC_ENTRY, 135, NumericItems()},
                                  {IDD_KEYPAD_ENTRY, 245, KeypadItems()}};
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.id);
        DialogTemplate t = ReadDialogTemplate(Tolvar().module, c.id);
        // With DS_SETFONT the template carries a font, which the point size and face name below
        // are read from.
        EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT));
        EXPECT_EQ(t.caption, "");
        EXPECT_EQ(t.pointSize, 8);
        EXPECT_EQ(t.faceName, "MS Sans Serif");
        EXPECT_EQ(t.x, 27);
        EXPECT_EQ(t.y, 18);
        EXPECT_EQ(t.cx, 192);
        // Of the dialog's own properties only the height differs between the two templates.
        EXPECT_EQ(t.cy, c.height);
        ExpectItems(t, c.items);
    }
}

} // namespace
