// The FitTexts key: with it, a dialog whose script texts or numbers do not
// fit their controls is made wider by one factor until they do, never wider
// than the screen; without it, or with texts that fit, every dialog is as
// before. With FitToScreen as well, the entry font is the largest at which the
// widened dialog fits, and never smaller than the templates' own font.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_directory.h"
#include "font_probe.h"
#include "numeric_dialogs.h"
#include "text_in_control.h"

namespace {

int Width(const RECT& r) {
    return r.right - r.left;
}

// The templates' 8-point font at this screen's 96 dots per inch.
constexpr int kLegibleFloor = 11;

struct EntryKind {
    const char* name;
    int templateId;
    int entry; // the control that tells the dialog apart
    const NumericVariant* numeric;
    bool message; // the range message of the numeric entry
};

const EntryKind kString{"string", IDD_STRING_ENTRY, IDC_STRING_ENTRY, nullptr, false};
const EntryKind kNumeric{"numeric", IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY, &kNoKeypad, false};
const EntryKind kKeypadKind{"keypad", IDD_KEYPAD_ENTRY, IDC_KEY_ENTRY, &kKeypad, false};
const EntryKind kMessage{"message", IDD_MESSAGE, IDC_MESSAGE_TEXT, &kNoKeypad, true};
const EntryKind* const kKinds[] = {&kString, &kNumeric, &kKeypadKind, &kMessage};
const EntryKind* const kEntryKinds[] = {&kString, &kNumeric, &kKeypadKind};

// The controls whose texts the layout is widened to.
std::vector<int> TextControls(const EntryKind& kind) {
    if (kind.message)
        return {IDC_MESSAGE_TEXT};
    if (!kind.numeric)
        return {IDC_STRING_PROMPT};
    const NumericVariant& v = *kind.numeric;
    return {v.prompt,   v.curLabel, v.minLabel, v.maxLabel,
            v.newLabel, v.curValue, v.minValue, v.maxValue};
}

struct Shown {
    Layout layout;
    LOGFONTA font; // of the entry field
    std::vector<TextInControl> texts;
};

Shown Look(HWND dialog, const EntryKind& kind) {
    Shown shown{CaptureLayout(dialog), DescribeFont(FontOf(::GetDlgItem(dialog, kind.entry))), {}};
    for (int id : TextControls(kind))
        shown.texts.push_back(MeasureTextInControl(dialog, id));
    return shown;
}

// Long German texts, as a translation makes them.
const NumericTexts kGerman = [] {
    NumericTexts t;
    t.prompt = "Neuer Sollwert fuer die Vorlauftemperatur des Heizkreises 3 im Kesselhaus Nord";
    t.cur = "Aktueller Istwert:";
    t.min = "Unterer Grenzwert:";
    t.max = "Oberer Grenzwert:";
    t.entry = "Neuer Sollwert:";
    t.msg1 = "Der Wert liegt ausserhalb des zulaessigen Bereichs von 0 bis 100";
    t.msg2 = "Bitte eine Zahl eingeben";
    return t;
}();
// Wider than the text entry's prompt at 17 pixels, and the window still
// narrower than the screen.
const char kGermanStringPrompt[] = "Name der Messstelle fuer die Vorlauftemperatur des Heizkreises "
                                   "3 im Kesselhaus Nord, Anlage Sued";

// Opens the dialog of kind (centred, or at `at`), looks at it, closes it.
Shown Open(const EntryKind& kind, const NumericTexts& texts, const char* stringPrompt,
           const std::pair<int, int>* at = nullptr) {
    Shown shown{};
    auto drive = [&](DialogDriver& d) {
        if (kind.message) {
            HWND dialog = WaitForNumericDialog(d, *kind.numeric);
            DialogDriver::SetText(dialog, kind.numeric->entry, "150");
            OkAndLookAtMessage(d, dialog, [&](HWND box) { shown = Look(box, kind); });
            DialogDriver::Click(dialog, IDCANCEL);
            return;
        }
        HWND dialog = d.WaitForDialog(nullptr, kind.entry);
        shown = Look(dialog, kind);
        DialogDriver::Click(dialog, IDCANCEL);
    };
    int result = 0;
    if (kind.numeric)
        result = EnterNumber(*kind.numeric, "Level", 0, 100, drive, texts, at);
    else
        result = RunWhileDriving(
            [&] {
                return at ? Tolvar().AlphaEntryNoKeyEx("Message", stringPrompt, at->first,
                                                       at->second)
                          : Tolvar().AlphaEntryNoKey("Message", stringPrompt);
            },
            drive);
    EXPECT_EQ(result, 0);
    return shown;
}

// The least factor, needed / width, at which every text fits once its
// control is that much wider, its margins kept; 1 / 1 when all fit.
struct Factor {
    int64_t needed;
    int64_t width;
};

Factor FactorFor(const std::vector<TextInControl>& texts) {
    Factor factor{1, 1};
    for (const TextInControl& t : texts)
        if (t.extent > t.shown) {
            int64_t needed = t.extent + t.width - t.shown;
            if (needed * factor.width > factor.needed * t.width)
                factor = {needed, t.width};
        }
    return factor;
}

int Times(int value, const Factor& f) {
    return static_cast<int>(value * f.needed / f.width);
}

void ExpectTextsWhole(const Shown& shown) {
    for (const TextInControl& t : shown.texts)
        EXPECT_LE(t.extent, t.shown) << "control " << t.id;
}

void ExpectSameLayout(const Layout& a, const Layout& b) {
    EXPECT_TRUE(::EqualRect(&a.window, &b.window));
    EXPECT_TRUE(::EqualRect(&a.client, &b.client));
    ASSERT_EQ(a.children.size(), b.children.size());
    for (size_t i = 0; i < a.children.size(); ++i)
        EXPECT_TRUE(::EqualRect(&a.children[i].rect, &b.children[i].rect)) << a.children[i].id;
}

// Every control's left edge and width and the client width of `without`
// times the factor; tops and heights as they were.
void ExpectWidenedBy(const Layout& with, const Layout& without, const Factor& f) {
    EXPECT_EQ(with.client.right, Times(without.client.right, f));
    EXPECT_EQ(with.client.bottom, without.client.bottom);
    EXPECT_EQ(Width(with.window) - with.client.right, Width(without.window) - without.client.right);
    ASSERT_EQ(with.children.size(), without.children.size());
    for (size_t i = 0; i < with.children.size(); ++i) {
        const RECT &w = with.children[i].rect, &o = without.children[i].rect;
        SCOPED_TRACE("control " + std::to_string(with.children[i].id));
        EXPECT_EQ(w.left, Times(o.left, f));
        EXPECT_EQ(Width(w), Times(Width(o), f));
        EXPECT_EQ(w.top, o.top);
        EXPECT_EQ(w.bottom, o.bottom);
    }
}

void ExpectCentredHorizontally(const Layout& layout) {
    EXPECT_EQ(layout.window.left, (Screen().cx - Width(layout.window)) / 2);
}

class FitTexts : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Screen().cx, 1024);
        ASSERT_EQ(Screen().cy, 768);
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
        TagLink::AddTag("Level", 1, 5.0);
        WriteFont("-16");
    }

    // "DejaVu Sans" of this stored height and width: 17 pixels for -16.
    void WriteFont(const char* height, const char* width = "0") {
        app.WriteTemplateLikeFont();
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", height);
        app.SetSetting("Width", width);
    }

    // The key as written, or none.
    void SetKey(const char* key, const std::optional<std::string>& value) {
        ::WritePrivateProfileStringA("Tolvar", key, value ? value->c_str() : nullptr,
                                     app.SettingsFile().c_str());
    }

    AppDirectory app;
};

TEST_F(FitTexts, LongTextsFitTheirControlsAndOneFactorWidensTheWholeLayout) {
    for (const EntryKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        SetKey("FitTexts", std::nullopt);
        Shown without = Open(*kind, kGerman, kGermanStringPrompt);
        Factor factor = FactorFor(without.texts);
        // Cut without the key.
        ASSERT_GT(factor.needed, factor.width);
        SetKey("FitTexts", "1");
        Shown with = Open(*kind, kGerman, kGermanStringPrompt);
        ExpectTextsWhole(with);
        ExpectWidenedBy(with.layout, without.layout, factor);
        EXPECT_LE(Width(with.layout.window), Screen().cx);
        EXPECT_EQ(with.font.lfHeight, without.font.lfHeight);
        if (!kind->message)
            ExpectCentredHorizontally(with.layout);
        EXPECT_EQ(with.layout.window.top, without.layout.window.top);
    }
}

TEST_F(FitTexts, WithoutTheKeyOrWithTextsThatFitEveryDialogIsAsBefore) {
    const NumericTexts shortTexts;
    const struct {
        std::optional<std::string> key;
        const NumericTexts* texts;
        const char* stringPrompt;
    } cases[] = {
        {"0", &kGerman, kGermanStringPrompt}, {"abc", &kGerman, kGermanStringPrompt},
        {"", &kGerman, kGermanStringPrompt},  {"1x", &kGerman, kGermanStringPrompt},
        {"1", &shortTexts, "Prompt"},         {"-7", &shortTexts, ""},
    };
    for (const EntryKind* kind : kKinds) {
        const std::pair<int, int> at(40, 30);
        for (const auto& c : cases) {
            for (const std::pair<int, int>* place : {&at, static_cast<decltype(&at)>(nullptr)}) {
                SCOPED_TRACE(std::string(kind->name) + ", FitTexts=\"" + *c.key + "\"" +
                             (place ? " at 40, 30" : " centred"));
                SetKey("FitTexts", std::nullopt);
                Shown without = Open(*kind, *c.texts, c.stringPrompt, place);
                SetKey("FitTexts", c.key);
                Shown with = Open(*kind, *c.texts, c.stringPrompt, place);
                ExpectSameLayout(with.layout, without.layout);
                EXPECT_EQ(with.font.lfHeight, without.font.lfHeight);
            }
        }
    }
}

TEST_F(FitTexts, AnyLongTextStopsTheWindowAtTheScreensWidth) {
    SetKey("FitTexts", "1");
    const std::string huge(10000, 'W');
    const std::string blanks(180, ' ');
    const struct {
        const char* name;
        const std::string* text;
    } cases[] = {{"10000 letters", &huge}, {"180 blanks", &blanks}};
    for (const auto& c : cases) {
        NumericTexts texts = kGerman;
        texts.prompt = texts.msg1 = c.text->c_str();
        for (const EntryKind* kind : kKinds) {
            SCOPED_TRACE(std::string(kind->name) + ", " + c.name);
            Shown shown = Open(*kind, texts, c.text->c_str());
            const Layout& layout = shown.layout;
            // Blanks are measured as any text: widened until they fit, or
            // as far as the screen allows.
            EXPECT_LE(Width(layout.window), Screen().cx);
            if (c.text == &huge || Width(layout.window) == Screen().cx) {
                EXPECT_GT(shown.texts[0].extent, shown.texts[0].shown);
            } else {
                ExpectTextsWhole(shown);
            }
            if (c.text == &huge) {
                EXPECT_EQ(Width(layout.window), Screen().cx);
            }
            if (!kind->message)
                ExpectCentredHorizontally(layout);
            for (const ChildBox& child : layout.children) {
                EXPECT_GE(child.rect.left, 0) << child.id;
                EXPECT_LE(child.rect.right, layout.client.right) << child.id;
            }
        }
    }
}

TEST_F(FitTexts, AWidenedDialogIsPlacedAtXYOrMovedBackOntoTheScreenByTheLeastMove) {
    SetKey("FitTexts", "1");
    for (const EntryKind* kind : kEntryKinds) {
        const std::pair<int, int> inside(20, 40);
        const int width = Width(Open(*kind, kGerman, kGermanStringPrompt, &inside).layout.window);
        ASSERT_LE(width, Screen().cx);
        const struct {
            const char* fitToScreen;
            std::pair<int, int> at;
            POINT placed;
        } cases[] = {
            {nullptr, {20, 40}, {20, 40}},
            // Past the right edge as it was asked to be.
            {nullptr, {900, 40}, {900, 40}},
            {"1", {900, 40}, {Screen().cx - width, 40}},
            {"1", {-30, 40}, {0, 40}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind->name) + " at " + std::to_string(c.at.first) +
                         (c.fitToScreen ? ", FitToScreen" : ""));
            SetKey("FitToScreen", c.fitToScreen ? std::optional<std::string>("1") : std::nullopt);
            Shown shown = Open(*kind, kGerman, kGermanStringPrompt, &c.at);
            EXPECT_EQ(shown.layout.window.left, c.placed.x);
            EXPECT_EQ(shown.layout.window.top, c.placed.y);
            EXPECT_EQ(Width(shown.layout.window), width);
            ExpectTextsWhole(shown);
        }
    }
}

TEST_F(FitTexts, OperatorStillEntersTheValueInAWidenedDialog) {
    SetKey("FitTexts", "1");
    for (const EntryKind* kind : kEntryKinds) {
        SCOPED_TRACE(kind->name);
        auto drive = [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, kind->entry);
            DialogDriver::SetText(dialog, kind->entry, "42");
            DialogDriver::Click(dialog, IDOK);
        };
        int written =
            kind->numeric
                ? EnterNumber(*kind->numeric, "Level", 0, 100, drive, kGerman)
                : RunWhileDriving(
                      [&] { return Tolvar().AlphaEntryNoKey("Message", kGermanStringPrompt); },
                      drive);
        EXPECT_EQ(written, 1);
    }
    EXPECT_EQ(TagLink::Text("Message"), "42");
    EXPECT_EQ(TagLink::Real("Level"), 42.0);
}

// The width the kind's window takes when rescaled to font and widened to the
// texts: the bare template, laid out by the dialog manager alone, its text
// controls given the texts and then font at their template size (which sets
// their margins), the widening reckoned on the rescaled control widths.
int WidenedWindowWidth(const EntryKind& kind, const NumericTexts& texts, const char* stringPrompt,
                       HFONT font) {
    HWND dialog = CreateBareDialog(kind.templateId);
    EXPECT_TRUE(dialog);
    if (!dialog)
        return INT_MAX;
    const TextUnits o = MeasureFont(FontOf(dialog)), n = MeasureFont(font);
    std::vector<int> ids = TextControls(kind);
    std::vector<const char*> values = {kind.message ? texts.msg1 : stringPrompt};
    if (kind.numeric && !kind.message)
        values = {texts.prompt, texts.cur, texts.min, texts.max, texts.entry, "5", "0", "100"};
    std::vector<TextInControl> measured;
    for (size_t i = 0; i < ids.size(); ++i) {
        HWND control = ::GetDlgItem(dialog, ids[i]);
        ::SetWindowTextA(control, values[i]);
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT r;
        ::GetWindowRect(control, &r);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        int width = r.right * n.charWidth / o.charWidth - r.left * n.charWidth / o.charWidth;
        measured.push_back({ids[i], TextExtent(font, ControlWideText(control)),
                            width - EditMargins(control), width});
    }
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    ::DestroyWindow(dialog);
    return Width(window) - client.right +
           Times(client.right * n.charWidth / o.charWidth, FactorFor(measured));
}

TEST_F(FitTexts, WithFitToScreenTheFontIsTheLargestAtWhichTheWidenedDialogFits) {
    // 42 pixels: too large for every dialog on this screen.
    WriteFont("-40");
    SetKey("FitToScreen", "1");
    SetKey("FitTexts", "1");
    for (const EntryKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Shown shown = Open(*kind, kGerman, kGermanStringPrompt);
        const BareDialog bare = OpenBareDialog(kind->templateId);
        int height = -shown.font.lfHeight;
        EXPECT_LT(height, 42);
        EXPECT_GT(height, kLegibleFloor);
        EXPECT_STREQ(shown.font.lfFaceName, "DejaVu Sans");
        ExpectTextsWhole(shown);
        EXPECT_LE(Width(shown.layout.window), Screen().cx);
        EXPECT_LE(shown.layout.window.bottom, Screen().cy);
        EXPECT_GE(shown.layout.window.top, 0);
        // Its own width as reckoned, and one pixel more would not fit.
        HFONT font = ::CreateFontIndirectA(&shown.font);
        EXPECT_EQ(WidenedWindowWidth(*kind, kGerman, kGermanStringPrompt, font),
                  Width(shown.layout.window));
        ::DeleteObject(font);
        LOGFONTA larger = shown.font;
        larger.lfHeight = -(height + 1);
        font = ::CreateFontIndirectA(&larger);
        const TextUnits n = MeasureFont(font);
        const RECT &window = bare.layout.window, &client = bare.layout.client;
        int tallerHeight = window.bottom - window.top - client.bottom +
                           client.bottom * n.lineHeight / bare.units.lineHeight;
        EXPECT_TRUE(WidenedWindowWidth(*kind, kGerman, kGermanStringPrompt, font) > Screen().cx ||
                    tallerHeight > Screen().cy);
        ::DeleteObject(font);
    }
}

TEST_F(FitTexts, FitToScreenNeverMakesTheFontSmallerThanTheTemplatesOwn) {
    SetKey("FitToScreen", "1");
    const struct {
        const char* height;
        const char* width;
        int shownHeight; // 0: any from the floor up
    } cases[] = {
        // 240 pixels wide at 17 high: too wide at every height.
        {"-16", "60", kLegibleFloor},
        {"-16", "2147483647", 0},
        {"-2147483648", "2147483647", 0},
        {"-2147483648", "0", 0},
        // Stored smaller than the floor: kept as stored.
        {"-8", "60", 8},
    };
    for (const auto& c : cases) {
        WriteFont(c.height, c.width);
        for (const char* fitTexts : {"0", "1"}) {
            SetKey("FitTexts", fitTexts);
            for (const EntryKind* kind : kKinds) {
                SCOPED_TRACE(std::string(kind->name) + ", height " + c.height + ", width " +
                             c.width + ", FitTexts=" + fitTexts);
                Shown shown = Open(*kind, kGerman, kGermanStringPrompt);
                int height = -shown.font.lfHeight;
                if (c.shownHeight)
                    EXPECT_EQ(height, c.shownHeight);
                else
                    EXPECT_GE(height, kLegibleFloor);
                // Not fitting even so, the top-left corner stays on the screen.
                EXPECT_GE(shown.layout.window.left, 0);
                EXPECT_GE(shown.layout.window.top, 0);
                EXPECT_LT(shown.layout.window.left, Screen().cx);
                EXPECT_LT(shown.layout.window.top, Screen().cy);
            }
        }
    }
}

// Runs on a panel of code page 1252, with the right-to-left runs.
class FitTextsRightToLeft : public FitTexts {};

TEST_F(FitTextsRightToLeft, HebrewTextsAreWidenedMirroredOrNot) {
    ASSERT_EQ(::GetACP(), 1252u);
    app.SetSetting("CharSet", "177");
    // "New value for the temperature", in code page 1255, five times over
    // for the prompt, four for the message.
    const std::string phrase = "\xf2\xf8\xea \xe7\xe3\xf9 \xec\xe8\xee\xf4\xf8\xe8\xe5\xf8\xe4 ";
    std::string message;
    for (int i = 0; i < 4; ++i)
        message += phrase;
    const std::string prompt = message + phrase;
    NumericTexts hebrew;
    hebrew.prompt = prompt.c_str();
    hebrew.msg1 = message.c_str();
    hebrew.cur = hebrew.min = hebrew.max = hebrew.entry =
        "\xe4\xf2\xf8\xea \xe4\xf0\xe5\xeb\xe7\xe9:";
    for (const char* mirror : {"0", "1"}) {
        app.SetSetting("MirrorLayout", mirror);
        for (const EntryKind* kind : kKinds) {
            SCOPED_TRACE(std::string(kind->name) + ", MirrorLayout=" + mirror);
            SetKey("FitTexts", std::nullopt);
            Shown without = Open(*kind, hebrew, prompt.c_str());
            Factor factor = FactorFor(without.texts);
            ASSERT_GT(factor.needed, factor.width);
            SetKey("FitTexts", "1");
            Shown with = Open(*kind, hebrew, prompt.c_str());
            ExpectTextsWhole(with);
            ExpectWidenedBy(with.layout, without.layout, factor);
            EXPECT_LE(Width(with.layout.window), Screen().cx);
        }
    }
}

} // namespace
