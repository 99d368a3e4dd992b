// The FitToScreen key: with it, a dialog that the entry font would make larger
// than the screen gets the largest font that keeps it on the screen, and one
// placed partly off the screen comes back onto it by the least move; without
// it every dialog is sized and placed as before.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "app_directory.h"
#include "font_probe.h"
#include "numeric_dialogs.h"

namespace {

struct EntryKind {
    const char* name;
    int templateId;
    int entry;                     // the entry field, which tells the dialog apart
    const NumericVariant* numeric; // null for the text entry
};

const EntryKind kKinds[] = {{"string", IDD_STRING_ENTRY, IDC_STRING_ENTRY, nullptr},
                            {"numeric", IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY, &kNoKeypad},
                            {"keypad", IDD_KEYPAD_ENTRY, IDC_KEY_ENTRY, &kKeypad}};

struct Opened {
    Layout layout;
    LOGFONTA font; // of the entry field
    TextUnits units;
    bool oneFont; // every control with text draws with the entry field's font
};

Opened Look(HWND dialog, int entry) {
    Opened opened{};
    opened.layout = CaptureLayout(dialog);
    HFONT font = FontOf(::GetDlgItem(dialog, entry));
    opened.font = DescribeFont(font);
    opened.units = MeasureFont(font);
    opened.oneFont = true;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        // The frames keep no font.
        if (HFONT own = FontOf(child); own && own != font)
            opened.oneFont = false;
    return opened;
}

// Opens the dialog centred, or at `at` through the Ex export, looks, cancels.
Opened Open(const EntryKind& kind, const std::pair<int, int>* at = nullptr) {
    Opened opened{};
    auto drive = [&](DialogDriver& d) {
        HWND dialog = d.WaitForDialog(nullptr, kind.entry);
        opened = Look(dialog, kind.entry);
        DialogDriver::Click(dialog, IDCANCEL);
    };
    int result = 0;
    if (kind.numeric)
        result = EnterNumber(*kind.numeric, "Level", 0, 100, drive, NumericTexts(), at);
    else
        result = RunWhileDriving(
            [&] {
                return at ? Tolvar().AlphaEntryNoKeyEx("Message", "Prompt", at->first, at->second)
                          : Tolvar().AlphaEntryNoKey("Message", "Prompt");
            },
            drive);
    EXPECT_EQ(result, 0);
    return opened;
}

TextUnits UnitsOf(const LOGFONTA& description) {
    HFONT font = ::CreateFontIndirectA(&description);
    TextUnits units = MeasureFont(font);
    ::DeleteObject(font);
    return units;
}

// The window that the rescaling makes of the bare template for these units.
SIZE RescaledWindow(const BareDialog& bare, const TextUnits& n) {
    const TextUnits& o = bare.units;
    const RECT &window = bare.layout.window, &client = bare.layout.client;
    return {window.right - window.left - client.right + client.right * n.charWidth / o.charWidth,
            window.bottom - window.top - client.bottom +
                client.bottom * n.lineHeight / o.lineHeight};
}

SIZE WindowSize(const Opened& opened) {
    const RECT& r = opened.layout.window;
    return {r.right - r.left, r.bottom - r.top};
}

// Sized as the rescaling sizes it for the font its controls show.
void ExpectRescaledWindow(const BareDialog& bare, const Opened& opened) {
    SIZE expected = RescaledWindow(bare, opened.units), size = WindowSize(opened);
    EXPECT_EQ(size.cx, expected.cx);
    EXPECT_EQ(size.cy, expected.cy);
}

bool FitsScreen(const SIZE& size) {
    return size.cx <= Screen().cx && size.cy <= Screen().cy;
}

void ExpectOnScreen(const Opened& opened) {
    const RECT& r = opened.layout.window;
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, Screen().cx);
    EXPECT_LE(r.bottom, Screen().cy);
}

void ExpectControlsInside(const Opened& opened) {
    for (const ChildBox& child : opened.layout.children) {
        SCOPED_TRACE("control " + std::to_string(child.id));
        EXPECT_GE(child.rect.left, 0);
        EXPECT_GE(child.rect.top, 0);
        EXPECT_LE(child.rect.right, opened.layout.client.right);
        EXPECT_LE(child.rect.bottom, opened.layout.client.bottom);
    }
}

void ExpectCentred(const Opened& opened) {
    SIZE size = WindowSize(opened);
    EXPECT_EQ(opened.layout.window.left, (Screen().cx - size.cx) / 2);
    EXPECT_EQ(opened.layout.window.top, (Screen().cy - size.cy) / 2);
}

// 32 points: 42 pixels at 96 dots per inch, too large for every entry dialog
// on this screen (the keypad dialog alone needs 767 rows at 22 pixels).
const int kLargeAsked = 42;

class FitToScreen : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Screen().cx, 1024);
        ASSERT_EQ(Screen().cy, 768);
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
        TagLink::AddTag("Level", 1, 5.0);
    }

    // A bold italic Cyrillic "DejaVu Sans" of this stored height and width.
    void WriteFont(const char* height, const char* width = "0") {
        app.WriteTemplateLikeFont();
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", height);
        app.SetSetting("Width", width);
        app.SetSetting("Weight", "700");
        app.SetSetting("Italic", "1");
        app.SetSetting("CharSet", "204");
    }

    // The key as written, or none.
    void SetKey(const std::optional<std::string>& value) {
        ::WritePrivateProfileStringA("Tolvar", "FitToScreen", value ? value->c_str() : nullptr,
                                     app.SettingsFile().c_str());
    }

    AppDirectory app;
};

TEST_F(FitToScreen, TooLargeFontBecomesTheLargestThatKeepsTheDialogOnTheScreen) {
    const struct {
        const char* height;
        const char* width;
    } cases[] = {
        {"-40", "0"},
        // 32 pixels wide at 42 pixels high. (It was 80 wide, whose fit for the
        // text entry lay below the legible floor of 11 pixels, where the search
        // no longer goes.)
        {"-40", "8"},
        // 1066 pixels, taller than the screen: without the key the dialogs
        // keep their template font.
        {"-1000", "0"},
    };
    for (const auto& c : cases) {
        WriteFont(c.height, c.width);
        SetKey("1");
        // The font asked for, at 96 dots per inch.
        LOGFONTA asked{};
        asked.lfHeight = std::stoi(c.height) * 8 * 96 / 720;
        asked.lfWidth = std::stoi(c.width) * 4;
        asked.lfWeight = 700;
        asked.lfItalic = 1;
        asked.lfCharSet = 204;
        std::strcpy(asked.lfFaceName, "DejaVu Sans");
        const int askedHeight = -asked.lfHeight;
        // The asked font at a character height, the width in proportion.
        auto at = [&](int height) {
            LOGFONTA smaller = asked;
            smaller.lfHeight = -height;
            smaller.lfWidth = asked.lfWidth * height / askedHeight;
            return smaller;
        };
        for (const EntryKind& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + ", height " + c.height + ", width " + c.width);
            const BareDialog bare = OpenBareDialog(kind.templateId);
            ASSERT_FALSE(FitsScreen(RescaledWindow(bare, UnitsOf(asked))));
            Opened opened = Open(kind);
            const LOGFONTA& f = opened.font;
            int height = -f.lfHeight;
            ASSERT_GT(height, 0);
            EXPECT_LT(height, askedHeight);
            // The stored font but for its size, the width in proportion.
            EXPECT_STREQ(f.lfFaceName, "DejaVu Sans");
            EXPECT_EQ(f.lfWeight, 700);
            EXPECT_EQ(f.lfItalic, 1);
            EXPECT_EQ(f.lfCharSet, 204);
            EXPECT_EQ(f.lfWidth, at(height).lfWidth);
            EXPECT_TRUE(opened.oneFont);
            // Rescaled to that font as any font, centred, whole on the screen.
            ExpectRescaledWindow(bare, opened);
            EXPECT_TRUE(FitsScreen(WindowSize(opened)));
            ExpectCentred(opened);
            ExpectOnScreen(opened);
            ExpectControlsInside(opened);
            // One pixel more would not fit.
            EXPECT_FALSE(FitsScreen(RescaledWindow(bare, UnitsOf(at(height + 1)))));
        }
    }
}

TEST_F(FitToScreen, OnlyANonzeroNumberTurnsItOn) {
    const BareDialog bare = OpenBareDialog(IDD_KEYPAD_ENTRY);
    const struct {
        std::optional<std::string> key;
        bool on;
    } cases[] = {
        {"1", true},    {"-1", true},          {"99999999999999999999", true},
        {"+2", true},   {std::nullopt, false}, {"0", false},
        {"abc", false}, {"", false},           {"1x", false},
    };
    WriteFont("-40");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? "\"" + *c.key + "\"" : "no key");
        SetKey(c.key);
        Opened opened = Open(kKinds[2]);
        SIZE size = WindowSize(opened);
        ExpectRescaledWindow(bare, opened);
        ExpectCentred(opened);
        if (c.on) {
            EXPECT_LT(-opened.font.lfHeight, kLargeAsked);
            ExpectOnScreen(opened);
        } else {
            // As stored to the pixel, past the top and bottom of the screen.
            EXPECT_EQ(opened.font.lfHeight, -kLargeAsked);
            EXPECT_GT(size.cy, Screen().cy);
            EXPECT_LT(opened.layout.window.top, 0);
        }
    }
}

TEST_F(FitToScreen, DialogThatFitsKeepsTheStoredFontAndItsPlace) {
    WriteFont("-16");
    const std::pair<int, int> at(100, 50);
    for (const EntryKind& kind : kKinds) {
        for (const std::pair<int, int>* place : {&at, static_cast<decltype(&at)>(nullptr)}) {
            SCOPED_TRACE(std::string(kind.name) + (place ? " at 100, 50" : " centred"));
            SetKey(std::nullopt);
            Opened without = Open(kind, place);
            SetKey("1");
            Opened with = Open(kind, place);
            EXPECT_EQ(with.font.lfHeight, -17);
            EXPECT_EQ(with.font.lfHeight, without.font.lfHeight);
            EXPECT_TRUE(::EqualRect(&with.layout.window, &without.layout.window));
            ASSERT_EQ(with.layout.children.size(), without.layout.children.size());
            for (size_t i = 0; i < with.layout.children.size(); ++i)
                EXPECT_TRUE(
                    ::EqualRect(&with.layout.children[i].rect, &without.layout.children[i].rect))
                    << with.layout.children[i].id;
        }
    }
}

TEST_F(FitToScreen, PlacementsPastAnEdgeComeBackByTheLeastMove) {
    WriteFont("-16");
    SetKey("1");
    for (const EntryKind& kind : kKinds) {
        // The size the dialog has, wherever it is put.
        const std::pair<int, int> inside(100, 50);
        SIZE size = WindowSize(Open(kind, &inside));
        const int right = Screen().cx - size.cx, bottom = Screen().cy - size.cy;
        const struct {
            std::pair<int, int> at;
            POINT placed;
        } cases[] = {
            {{100, 50}, {100, 50}},
            {{right, bottom}, {right, bottom}},
            {{1000, 50}, {right, 50}},
            {{100, 700}, {100, bottom}},
            {{-40, 50}, {0, 50}},
            {{100, -1}, {100, 0}},
            {{-40, -60}, {0, 0}},
            {{2000, 2000}, {right, bottom}},
            {{INT_MIN, INT_MAX}, {0, bottom}},
            {{INT_MAX, INT_MIN}, {right, 0}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(c.at.first) + ", " +
                         std::to_string(c.at.second));
            Opened opened = Open(kind, &c.at);
            EXPECT_EQ(opened.layout.window.left, c.placed.x);
            EXPECT_EQ(opened.layout.window.top, c.placed.y);
            EXPECT_EQ(WindowSize(opened).cx, size.cx);
            EXPECT_EQ(WindowSize(opened).cy, size.cy);
        }
    }
}

// The numeric dialog at X, Y with an out-of-range entry: its message, as it
// shows, and the numeric dialog under it.
struct MessageShown {
    Opened message;
    Opened numeric;
};

MessageShown ShowRangeMessage(const std::pair<int, int>& at, const NumericVariant& v = kNoKeypad) {
    MessageShown shown{};
    int result = EnterNumber(
        v, "Level", 0, 100,
        [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            shown.numeric = Look(dialog, v.entry);
            DialogDriver::SetText(dialog, v.entry, "150");
            OkAndLookAtMessage(d, dialog, [&](HWND box) {
                shown.message = Look(box, IDC_MESSAGE_TEXT);
                EXPECT_EQ(DialogDriver::Text(box, IDC_MESSAGE_TEXT), "Out of range");
            });
            DialogDriver::Click(dialog, IDCANCEL);
        },
        NumericTexts(), &at);
    EXPECT_EQ(result, 0);
    return shown;
}

TEST_F(FitToScreen, MessageDialogComesBackOntoTheScreen) {
    // At the top-left corner, the message grows about its template place at
    // the numeric dialog's client origin, past the screen's left edge.
    WriteFont("-16");
    const std::pair<int, int> corner(0, 0);
    SetKey(std::nullopt);
    MessageShown without = ShowRangeMessage(corner);
    ASSERT_LT(without.message.layout.window.left, 0);
    SetKey("1");
    MessageShown with = ShowRangeMessage(corner);
    EXPECT_EQ(with.message.font.lfHeight, without.message.font.lfHeight);
    EXPECT_EQ(WindowSize(with.message).cx, WindowSize(without.message).cx);
    EXPECT_EQ(WindowSize(with.message).cy, WindowSize(without.message).cy);
    EXPECT_EQ(with.message.layout.window.left, 0);
    EXPECT_EQ(with.message.layout.window.top, std::max(0L, without.message.layout.window.top));
    ExpectOnScreen(with.message);
}

TEST_F(FitToScreen, MessageDialogTooLargeForTheScreenIsMadeSmaller) {
    // 40 as stored, 42 pixels: the message would be wider than the screen.
    const BareDialog bare = OpenBareDialog(IDD_MESSAGE);
    WriteFont("-40");
    SetKey("1");
    const std::pair<int, int> corner(0, 0);
    MessageShown shown = ShowRangeMessage(corner);
    const Opened& message = shown.message;
    int height = -message.font.lfHeight;
    EXPECT_LT(height, kLargeAsked);
    EXPECT_STREQ(message.font.lfFaceName, "DejaVu Sans");
    EXPECT_TRUE(message.oneFont);
    ExpectRescaledWindow(bare, message);
    ExpectOnScreen(message);
    ExpectControlsInside(message);
    LOGFONTA larger = message.font;
    larger.lfHeight = -(height + 1);
    EXPECT_FALSE(FitsScreen(RescaledWindow(bare, UnitsOf(larger))));
    ExpectOnScreen(shown.numeric);
}

// Over an entry dialog made smaller to fit, the message takes the same font,
// though on its own it would fit in a larger one: the operator sees one size.
TEST_F(FitToScreen, MessageTakesTheFontOfTheDialogMadeSmaller) {
    const BareDialog bare = OpenBareDialog(IDD_MESSAGE);
    WriteFont("-40");
    SetKey("1");
    for (const NumericVariant* v : {&kNoKeypad, &kKeypad}) {
        SCOPED_TRACE(v->name);
        MessageShown shown = ShowRangeMessage({200, 0}, *v);
        const LOGFONTA &entry = shown.numeric.font, &message = shown.message.font;
        ASSERT_LT(-entry.lfHeight, kLargeAsked);
        EXPECT_EQ(message.lfHeight, entry.lfHeight);
        EXPECT_EQ(message.lfWidth, entry.lfWidth);
        EXPECT_EQ(message.lfWeight, 700);
        EXPECT_STREQ(message.lfFaceName, "DejaVu Sans");
        EXPECT_TRUE(shown.message.oneFont);
        ExpectRescaledWindow(bare, shown.message);
        ExpectOnScreen(shown.message);
        ExpectOnScreen(shown.numeric);
        // The keypad dialog is the taller: alone the message would fit larger.
        if (v->keypad) {
            LOGFONTA larger = message;
            larger.lfHeight -= 1;
            EXPECT_TRUE(FitsScreen(RescaledWindow(bare, UnitsOf(larger))));
        }
    }
}

TEST_F(FitToScreen, FontTooWideAtAnyHeightStillGivesAWorkingDialogAtTheLeftEdge) {
    // 60 as stored: characters 240 pixels wide at 17 pixels high, still 155
    // wide at the legible floor of 11 pixels, below which the search does not
    // go. (It was 250, which at that floor makes dialogs wider than the window
    // system keeps a window; the search used to go down to 1 pixel.)
    WriteFont("-16", "60");
    SetKey("1");
    for (const EntryKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::pair<int, int> at(300, 100);
        int written = 0;
        auto drive = [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, kind.entry);
            Opened opened = Look(dialog, kind.entry);
            EXPECT_GT(WindowSize(opened).cx, Screen().cx);
            EXPECT_EQ(opened.layout.window.left, 0);
            EXPECT_GE(opened.layout.window.top, 0);
            EXPECT_LE(opened.layout.window.bottom, Screen().cy);
            EXPECT_TRUE(opened.oneFont);
            ExpectControlsInside(opened);
            DialogDriver::SetText(dialog, kind.entry, "42");
            DialogDriver::Click(dialog, IDOK);
        };
        if (kind.numeric)
            written = EnterNumber(*kind.numeric, "Level", 0, 100, drive, NumericTexts(), &at);
        else
            written = RunWhileDriving(
                [&] { return Tolvar().AlphaEntryNoKeyEx("Message", "P", at.first, at.second); },
                drive);
        EXPECT_EQ(written, 1);
    }
    EXPECT_EQ(TagLink::Text("Message"), "42");
    EXPECT_EQ(TagLink::Real("Level"), 42.0);
}

} // namespace
