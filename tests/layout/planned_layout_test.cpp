// The dialogs that the library makes from a copy of their templates, laid out
// before their windows exist, against the same dialogs laid out once their
// windows exist: the test build of the library (bin/faults) takes that route
// when asked. Every control's rectangle, font, styles and margins, the
// window's rectangle, styles and font, and the window's pixels are the same.
// A dialog manager that puts a control or the window elsewhere than the plan
// (a forged creation) is corrected by the check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app_directory.h"
#include "dialog_driver.h"
#include "fault_points.h"
#include "numeric_dialogs.h"
#include "resource.h"
#include "test_build.h"
#include "tolvar_library.h"

namespace {

// From now on the nth entry font that the test build makes fails (0: none).
void FailFont(int nth) {
    TestBuild::Beside().InjectFault(static_cast<int>(FaultPoint::kFont), nth);
}

struct ChildLook {
    int id;
    std::string className;
    RECT rect;
    LONG style;
    LONG exStyle;
    LOGFONTA font;
    int fontIndex; // which of the dialog's font handles, by first use
    LRESULT margins;
};

// What the operator sees of a dialog once it is shown.
struct DialogLook {
    RECT window;
    RECT client;
    LONG style;
    LONG exStyle;
    bool topmost;
    LOGFONTA font;
    std::vector<ChildLook> children;
    RECT caret; // in screen coordinates; empty without one
    RECT screenClient;
    std::vector<DWORD> pixels; // of the client area
};

LOGFONTA Describe(HFONT font) {
    LOGFONTA description{};
    if (font)
        ::GetObjectA(font, sizeof description, &description);
    return description;
}

HFONT FontOf(HWND window) {
    DWORD_PTR font = 0;
    ::SendMessageTimeoutA(window, WM_GETFONT, 0, 0, SMTO_NORMAL, 2000, &font);
    return reinterpret_cast<HFONT>(font);
}

std::vector<DWORD> Pixels(const RECT& r) {
    int width = r.right - r.left, height = r.bottom - r.top;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP image = ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, image);
    ::BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    ::GdiFlush();
    if (bits)
        std::memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
    ::SelectObject(memory, old);
    ::DeleteObject(image);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// The window's pixels at r once two readings agree but for the blinking caret
// (in screen coordinates): a paint that the dialog's thread had not finished
// when it first went idle would otherwise be read half done on a loaded machine.
std::vector<DWORD> StablePixels(const DialogDriver& driver, const RECT& r, const RECT& caret) {
    auto sameButCaret = [&](const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
        int width = r.right - r.left;
        for (size_t i = 0; i < a.size(); ++i) {
            POINT p{r.left + static_cast<int>(i % width), r.top + static_cast<int>(i / width)};
            if (!::PtInRect(&caret, p) && (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF))
                return false;
        }
        return true;
    };
    std::vector<DWORD> pixels = Pixels(r);
    for (int tries = 0; tries < 40; ++tries) {
        driver.WaitForIdle();
        std::vector<DWORD> again = Pixels(r);
        bool settled = sameButCaret(pixels, again);
        pixels = std::move(again);
        if (settled)
            break;
    }
    return pixels;
}

// Read from the driving thread once the dialog is shown and its thread idle:
// painted anew first, so that both dialogs are drawn alike.
DialogLook Look(const DialogDriver& driver, HWND dialog, DWORD uiThread) {
    ::RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    driver.WaitForIdle();
    DialogLook look{};
    ::GetWindowRect(dialog, &look.window);
    ::GetClientRect(dialog, &look.client);
    look.style = ::GetWindowLongA(dialog, GWL_STYLE);
    look.exStyle = ::GetWindowLongA(dialog, GWL_EXSTYLE);
    look.topmost = look.exStyle & WS_EX_TOPMOST;
    look.font = Describe(FontOf(dialog));
    std::vector<HFONT> fonts;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        ChildLook c{};
        c.id = ::GetDlgCtrlID(child);
        char className[64] = "";
        ::GetClassNameA(child, className, sizeof className);
        c.className = className;
        ::GetWindowRect(child, &c.rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&c.rect), 2);
        c.style = ::GetWindowLongA(child, GWL_STYLE);
        c.exStyle = ::GetWindowLongA(child, GWL_EXSTYLE);
        HFONT font = FontOf(child);
        c.font = Describe(font);
        size_t index = 0;
        while (index < fonts.size() && fonts[index] != font)
            ++index;
        if (index == fonts.size())
            fonts.push_back(font);
        c.fontIndex = static_cast<int>(index);
        if (c.className == "Edit")
            ::SendMessageTimeoutA(child, EM_GETMARGINS, 0, 0, SMTO_NORMAL, 2000,
                                  reinterpret_cast<PDWORD_PTR>(&c.margins));
        look.children.push_back(c);
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (::GetGUIThreadInfo(uiThread, &gui) && gui.hwndCaret) {
        look.caret = gui.rcCaret;
        ::MapWindowPoints(gui.hwndCaret, nullptr, reinterpret_cast<POINT*>(&look.caret), 2);
    }
    // Without a window manager nobody draws the caption: the client area is
    // what the window draws itself.
    look.screenClient = look.client;
    ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&look.screenClient), 2);
    look.pixels = StablePixels(driver, look.screenClient, look.caret);
    return look;
}

std::string Name(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

bool SameFont(const LOGFONTA& a, const LOGFONTA& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfCharSet == b.lfCharSet && a.lfQuality == b.lfQuality &&
           std::strcmp(a.lfFaceName, b.lfFaceName) == 0;
}

bool InRect(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void ExpectSameLook(const DialogLook& planned, const DialogLook& after) {
    EXPECT_EQ(Name(planned.window), Name(after.window));
    EXPECT_EQ(Name(planned.client), Name(after.client));
    EXPECT_EQ(planned.style, after.style);
    EXPECT_EQ(planned.exStyle, after.exStyle);
    EXPECT_TRUE(SameFont(planned.font, after.font))
        << planned.font.lfFaceName << " " << planned.font.lfHeight << " / " << after.font.lfFaceName
        << " " << after.font.lfHeight;
    ASSERT_EQ(planned.children.size(), after.children.size());
    for (size_t i = 0; i < planned.children.size(); ++i) {
        const ChildLook& p = planned.children[i];
        const ChildLook& a = after.children[i];
        SCOPED_TRACE(testing::Message() << "child " << i << ", control " << a.id);
        EXPECT_EQ(p.id, a.id);
        EXPECT_EQ(p.className, a.className);
        EXPECT_EQ(Name(p.rect), Name(a.rect));
        EXPECT_EQ(p.style, a.style);
        EXPECT_EQ(p.exStyle, a.exStyle);
        EXPECT_TRUE(SameFont(p.font, a.font))
            << p.font.lfFaceName << " " << p.font.lfHeight << " / " << a.font.lfFaceName << " "
            << a.font.lfHeight;
        EXPECT_EQ(p.fontIndex, a.fontIndex);
        EXPECT_EQ(p.margins, a.margins);
    }
    EXPECT_EQ(Name(planned.caret), Name(after.caret));
    ASSERT_EQ(planned.pixels.size(), after.pixels.size());
    // The caret blinks: its rectangle, which both have alike, is left out.
    const RECT& area = planned.screenClient;
    int width = area.right - area.left;
    size_t differing = 0;
    for (size_t i = 0; i < planned.pixels.size(); ++i) {
        int x = area.left + static_cast<int>(i) % width;
        int y = area.top + static_cast<int>(i) / width;
        if (!InRect(planned.caret, x, y) &&
            (planned.pixels[i] & 0xFFFFFF) != (after.pixels[i] & 0xFFFFFF))
            ++differing;
    }
    EXPECT_EQ(differing, 0u) << "pixels differ";
}

enum class Kind { kString, kNumeric, kKeypad, kMessage };

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::kString:
        return "string";
    case Kind::kNumeric:
        return "numeric";
    case Kind::kKeypad:
        return "keypad";
    case Kind::kMessage:
        return "message";
    }
    return "";
}

struct Texts {
    const char* prompt;
    const char* label;
    const char* message;
};

const Texts kLatin = {"F\xFCllstand des Vorlagebeh\xE4lters", "Aktuell",
                      "Au\xDF"
                      "erhalb"};
// In code page 1255.
const Texts kHebrew = {"\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED", "\xF2\xEB\xF9\xE9\xE5",
                       "\xEE\xE7\xE5\xF5 \xEC\xE8\xE5\xE5\xE7"};

// Opens the dialog of kind through exports, reads its look and closes it.
DialogLook OpenAndLook(const TolvarExports& lib, Kind kind, const Texts& t) {
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "text");
    TagLink::AddTag("Level", 1, 5.0);
    DWORD uiThread = ::GetCurrentThreadId();
    DialogLook look{};
    RunWhileDriving(
        [&] {
            switch (kind) {
            case Kind::kString:
                return lib.AlphaEntryNoKey("Message", t.prompt);
            case Kind::kKeypad:
                return lib.NumericEntry("Level", 0, 10, t.prompt, t.label, t.label, t.label,
                                        t.label, t.message, t.message);
            case Kind::kNumeric:
            case Kind::kMessage:
                break;
            }
            return lib.NumericEntryNoKey("Level", 0, 10, t.prompt, t.label, t.label, t.label,
                                         t.label, t.message, t.message);
        },
        [&](DialogDriver& d) {
            if (kind == Kind::kString) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                look = Look(d, dialog, uiThread);
                DialogDriver::Click(dialog, IDCANCEL);
                return;
            }
            int entry = kind == Kind::kKeypad ? IDC_KEY_ENTRY : IDC_NUM_ENTRY;
            HWND dialog = d.WaitForDialog(nullptr, entry);
            if (kind != Kind::kMessage) {
                look = Look(d, dialog, uiThread);
                DialogDriver::Click(dialog, IDCANCEL);
                return;
            }
            DialogDriver::SetText(dialog, entry, "abc");
            OkAndLookAtMessage(d, dialog, [&](HWND message) { look = Look(d, message, uiThread); });
            DialogDriver::Click(dialog, IDCANCEL);
        });
    return look;
}

struct Direction {
    const char* name;
    const char* charSet;
    const char* mirror;
    const Texts* texts;
};

const Direction kDirections[] = {
    {"left to right", "0", "0", &kLatin},
    {"right to left", "177", "0", &kHebrew},
    {"mirrored", "177", "1", &kHebrew},
};

// A window partly off the work area is laid out after creation: the dialog
// manager would pull it back.
bool WithinWorkArea(const RECT& r) {
    RECT work;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return r.left >= work.left && r.top >= work.top && r.right <= work.right &&
           r.bottom <= work.bottom;
}

// The dialog of kind through the product, through the test build and
// through the test build laid out after creation: all three look alike, and
// the test build says how it laid them out, which it returns.
TestBuild::Figures CompareRoutes(Kind kind, const Texts& texts) {
    const TestBuild& testBuild = TestBuild::Beside();
    DialogLook product = OpenAndLook(Tolvar(), kind, texts);
    testBuild.TakeFigures();
    DialogLook test = OpenAndLook(testBuild.exports, kind, texts);
    TestBuild::Figures figures = testBuild.TakeFigures();
    testBuild.LayOutAfterCreation(true);
    DialogLook after = OpenAndLook(testBuild.exports, kind, texts);
    testBuild.LayOutAfterCreation(false);
    EXPECT_EQ(testBuild.TakeFigures().planned, 0);
    ExpectSameLook(product, after);
    ExpectSameLook(test, after);
    // The dialog measured, and the numeric dialog under the message.
    EXPECT_EQ(figures.planned + figures.afterCreation, kind == Kind::kMessage ? 2 : 1);
    if (WithinWorkArea(after.window)) {
        EXPECT_GE(figures.planned, 1) << "laid out after creation";
    }
    return figures;
}

const Kind kKinds[] = {Kind::kString, Kind::kNumeric, Kind::kKeypad, Kind::kMessage};

TEST(PlannedLayout, EveryDialogLooksAsWhenLaidOutAfterCreation) {
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Weight", "400");
    int planned = 0;
    for (const Direction& direction : kDirections) {
        app.SetSetting("CharSet", direction.charSet);
        app.SetSetting("MirrorLayout", direction.mirror);
        // Smaller than the template's font, and one that puts the keypad past
        // this screen's top and bottom.
        for (const char* height : {"-9", "-40"}) {
            app.SetSetting("Height", height);
            for (const char* fit : {"0", "1"}) {
                app.SetSetting("FitToScreen", fit);
                for (Kind kind : kKinds) {
                    SCOPED_TRACE(testing::Message()
                                 << KindName(kind) << ", " << direction.name << ", Height "
                                 << height << ", FitToScreen " << fit);
                    planned += CompareRoutes(kind, *direction.texts).planned;
                }
            }
        }
    }
    std::printf("%d dialogs laid out before creation\n", planned);
}

// Too long for their controls: the layout is widened once they are shown.
const Texts kLongLatin = {
    "Neuer Sollwert f\xFCr die Vorlauftemperatur des Heizkreises 3 im Kesselhaus Nord",
    "Aktueller Istwert:",
    "Der Sollwert liegt au\xDF"
    "erhalb der zul\xE4ssigen Grenzen"};
const Texts kLongHebrew = {
    "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED \xF9\xEC\xE5\xED \xF2\xE5\xEC\xED \xF9\xEC"
    "\xE5\xED \xF2\xE5\xEC\xED \xF9\xEC\xE5\xED \xF2\xE5\xEC\xED \xF9\xEC\xE5\xED",
    "\xF2\xEB\xF9\xE9\xE5 \xF2\xEB\xF9\xE9\xE5 \xF2\xEB\xF9\xE9\xE5",
    "\xEE\xE7\xE5\xF5 \xEC\xE8\xE5\xE5\xE7 \xEE\xE7\xE5\xF5 \xEC\xE8\xE5\xE5\xE7 "
    "\xEE\xE7\xE5\xF5 \xEC\xE8\xE5\xE5\xE7 \xEE\xE7\xE5\xF5 \xEC\xE8\xE5\xE5\xE7"};

// Widened before creation: the texts as shown confirm the plan, and the
// check moves nothing. Texts that fit leave the dialog unwidened.
TEST(PlannedLayout, DialogsWidenedToTheirTextsLookAsWhenLaidOutAfterCreation) {
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("FitTexts", "1");
    for (const Direction& direction : kDirections) {
        app.SetSetting("CharSet", direction.charSet);
        app.SetSetting("MirrorLayout", direction.mirror);
        bool latin = direction.texts == &kLatin;
        for (const Texts* texts : {latin ? &kLongLatin : &kLongHebrew, direction.texts}) {
            // A font whose widened keypad is wider than this screen as well;
            // with FitToScreen the font is chosen on the widened layout.
            for (const char* height : {"-16", "-40"}) {
                app.SetSetting("Height", height);
                for (const char* fit : {"0", "1"}) {
                    app.SetSetting("FitToScreen", fit);
                    SCOPED_TRACE(testing::Message()
                                 << direction.name
                                 << (texts == direction.texts ? ", short" : ", long")
                                 << " texts, Height " << height << ", FitToScreen " << fit);
                    for (Kind kind : kKinds) {
                        SCOPED_TRACE(KindName(kind));
                        TestBuild::Figures figures = CompareRoutes(kind, *texts);
                        if (figures.planned == (kind == Kind::kMessage ? 2 : 1)) {
                            EXPECT_EQ(figures.checkMoves, 0);
                        }
                    }
                }
            }
        }
    }
}

TEST(PlannedLayout, ADialogWhoseSecondFontCannotBeMadeKeepsItsTemplateLayoutAsAfterCreation) {
    const TestBuild& testBuild = TestBuild::Beside();
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-16");
    for (Kind kind : {Kind::kString, Kind::kNumeric, Kind::kKeypad}) {
        SCOPED_TRACE(KindName(kind));
        // The first reading's font is made, the second reading's is not.
        testBuild.TakeFigures();
        FailFont(2);
        DialogLook planned = OpenAndLook(testBuild.exports, kind, kLatin);
        TestBuild::Figures figures = testBuild.TakeFigures();
        testBuild.LayOutAfterCreation(true);
        FailFont(2);
        DialogLook after = OpenAndLook(testBuild.exports, kind, kLatin);
        testBuild.LayOutAfterCreation(false);
        FailFont(0);
        testBuild.TakeFigures();
        EXPECT_EQ(figures.planned, 1);
        for (const ChildLook& child : after.children) {
            if (child.className == "Edit") {
                EXPECT_STREQ(child.font.lfFaceName, "MS Sans Serif") << child.id;
            }
        }
        ExpectSameLook(planned, after);
    }
}

// Moves a control and the dialog window away from where the dialog manager
// made them, as another system's dialog manager might have: when the dialog
// is about to initialise, before the library sees it.
struct Forgery {
    int controlId; // of the library's dialog whose control is moved
    int dx, dy, dWidth, dHeight;
};

Forgery g_forgery;
HHOOK g_forgingHook;

void Displace(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    if (HWND parent = ::GetParent(window);
        parent && (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(window, nullptr, r.left + g_forgery.dx, r.top + g_forgery.dy,
                   r.right - r.left + g_forgery.dWidth, r.bottom - r.top + g_forgery.dHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

LRESULT CALLBACK Forge(int code, WPARAM wParam, LPARAM lParam) {
    auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_INITDIALOG) {
        if (HWND control = ::GetDlgItem(sent->hwnd, g_forgery.controlId))
            Displace(control);
        Displace(sent->hwnd);
    }
    return ::CallNextHookEx(g_forgingHook, code, wParam, lParam);
}

class ForgedCreation {
  public:
    explicit ForgedCreation(const Forgery& forgery) {
        g_forgery = forgery;
        g_forgingHook =
            ::SetWindowsHookExW(WH_CALLWNDPROC, &Forge, nullptr, ::GetCurrentThreadId());
    }
    ~ForgedCreation() { ::UnhookWindowsHookEx(g_forgingHook); }
    ForgedCreation(const ForgedCreation&) = delete;
    ForgedCreation& operator=(const ForgedCreation&) = delete;
};

TEST(PlannedLayout, CheckMovesWhatAForgedCreationPutElsewhere) {
    const TestBuild& testBuild = TestBuild::Beside();
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-16");
    const struct {
        Kind kind;
        Forgery forgery;
    } cases[] = {
        {Kind::kString, {IDC_STRING_ENTRY, 7, 3, -5, 2}},
        {Kind::kNumeric, {IDC_NUM_PROMPT, -4, 0, 9, 0}},
        {Kind::kKeypad, {IDC_KEY_DIGIT_0 + 5, 0, 6, 0, -3}},
        {Kind::kMessage, {IDOK, 11, -2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        DialogLook honest = OpenAndLook(Tolvar(), c.kind, kLatin);
        testBuild.TakeFigures();
        DialogLook forged;
        {
            ForgedCreation forging(c.forgery);
            forged = OpenAndLook(testBuild.exports, c.kind, kLatin);
        }
        TestBuild::Figures figures = testBuild.TakeFigures();
        ExpectSameLook(forged, honest);
        // The control and the window; under the message the numeric dialog,
        // whose OK is forged as well.
        EXPECT_EQ(figures.checkMoves, c.kind == Kind::kMessage ? 4 : 2);
        EXPECT_EQ(figures.afterCreation, 0);
    }
}

// An edit control that takes wider margins from its font than this system's,
// as another system's might: after each font it receives.
HHOOK g_marginHook;

LRESULT CALLBACK WidenMargins(int code, WPARAM wParam, LPARAM lParam) {
    auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    char className[16] = "";
    if (code == HC_ACTION && sent->message == WM_SETFONT &&
        ::GetClassNameA(sent->hwnd, className, sizeof className) &&
        std::strcmp(className, "Edit") == 0)
        ::SendMessageW(sent->hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(14, 9));
    return ::CallNextHookEx(g_marginHook, code, wParam, lParam);
}

class WiderEditMargins {
  public:
    WiderEditMargins() {
        g_marginHook =
            ::SetWindowsHookExW(WH_CALLWNDPROCRET, &WidenMargins, nullptr, ::GetCurrentThreadId());
    }
    ~WiderEditMargins() { ::UnhookWindowsHookEx(g_marginHook); }
    WiderEditMargins(const WiderEditMargins&) = delete;
    WiderEditMargins& operator=(const WiderEditMargins&) = delete;
};

// The widening planned before creation expects this system's margins: on a
// system whose margins differ, the texts as the controls show them overrule
// the plan, and the dialog looks as laid out after creation there.
TEST(PlannedLayout, TextsShownOtherwiseThanPlannedOverruleThePlan) {
    const TestBuild& testBuild = TestBuild::Beside();
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("FitTexts", "1");
    // The font as asked, and one that FitToScreen makes smaller.
    const struct {
        const char* height;
        const char* fit;
    } cases[] = {{"-16", "0"}, {"-16", "1"}, {"-40", "1"}};
    for (const auto& c : cases) {
        app.SetSetting("Height", c.height);
        app.SetSetting("FitToScreen", c.fit);
        for (Kind kind : kKinds) {
            SCOPED_TRACE(testing::Message()
                         << KindName(kind) << ", Height " << c.height << ", FitToScreen " << c.fit);
            WiderEditMargins margins;
            testBuild.TakeFigures();
            DialogLook planned = OpenAndLook(testBuild.exports, kind, kLongLatin);
            TestBuild::Figures figures = testBuild.TakeFigures();
            testBuild.LayOutAfterCreation(true);
            DialogLook after = OpenAndLook(testBuild.exports, kind, kLongLatin);
            testBuild.LayOutAfterCreation(false);
            testBuild.TakeFigures();
            ExpectSameLook(planned, after);
            EXPECT_GE(figures.planned, 1);
            // The text dialog's prompt fits it, margins and all.
            if (kind != Kind::kString) {
                EXPECT_GT(figures.checkMoves, 0);
            }
        }
    }
}

} // namespace
