// Time from an entry export's call until its dialog shows, against two dialogs
// of the same template: a bare one that does nothing, and the floor, which has
// the entry font in its template, shows the same texts and button images and
// is placed in one call. The message dialog is timed from the OK of a numeric
// dialog holding no number until the message shows. Prints the medians and
// their ratios; no pass or fail.
//
// Nothing watches every message, which would slow down exactly the messages
// that the dialogs cost: a creation hook that ends at the first dialog window
// subclasses that one window, which stamps the time when it is shown. Other
// openings time the first paint after the dialog shows, and the test build of
// the library (bin/faults), loaded beside the product's, tells which dialogs
// it made from a copy of their template laid out before their window existed,
// and how many windows its check moved.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app_directory.h"
#include "floor_dialog.h"
#include "resource.h"
#include "test_build.h"
#include "tolvar_library.h"

namespace {

using Clock = std::chrono::steady_clock;

// One opening: the dialog being watched, and the times taken.
struct Watch {
    // Whether the timed dialog opens from the OK of a numeric dialog, and that
    // numeric dialog once it shows.
    bool fromOk = false;
    HWND numeric = nullptr;
    HHOOK creationHook = nullptr;
    // The procedure of the one dialog subclassed at a time.
    WNDPROC original = nullptr;
    bool dialogShown = false;
    Clock::time_point start;
    Clock::time_point shown;
    bool seen = false;
    // When set, what the timed dialog shows is read into look.
    const std::vector<int>* lookControls = nullptr;
    DialogLook* look = nullptr;
    // Whether the first paint after showing is timed, and when it ended.
    bool timePaint = false;
    Clock::time_point painted;
};

// Posted when the dialog shows: it comes before the paint that is pending.
constexpr UINT kPaintNow = WM_APP + 42;

Watch g_watch;

void Click(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

bool IsDialog(HWND window) {
    wchar_t className[16] = L"";
    ::GetClassNameW(window, className, 16);
    return std::wcscmp(className, L"#32770") == 0;
}

// Under Wine WM_SHOWWINDOW comes first, before the frame is drawn; the
// WM_WINDOWPOSCHANGED that carries SWP_SHOWWINDOW follows once it is.
bool Shows(UINT message, WPARAM wParam, LPARAM lParam) {
    return (message == WM_SHOWWINDOW && wParam) ||
           (message == WM_WINDOWPOSCHANGED &&
            (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW));
}

LRESULT CALLBACK WatchedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Wide, so that it serves ANSI and Unicode dialogs alike: an ANSI dialog's own
// procedure still gets its messages translated back.
void Subclass(HWND dialog) {
    g_watch.dialogShown = false;
    g_watch.original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedDialogProc)));
}

void Unsubclass(HWND dialog) {
    ::SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_watch.original));
}

LRESULT CALLBACK OnWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
    LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && IsDialog(window)) {
        ::UnhookWindowsHookEx(g_watch.creationHook);
        g_watch.creationHook = nullptr;
        Subclass(window);
    }
    return result;
}

void WatchNextDialog() {
    g_watch.creationHook =
        ::SetWindowsHookExW(WH_CBT, &OnWindowCreation, nullptr, ::GetCurrentThreadId());
}

void CloseTimedDialog(HWND dialog);

void OnDialogShown(HWND dialog) {
    if (g_watch.fromOk && !g_watch.numeric) {
        g_watch.numeric = dialog;
        ::SetDlgItemTextW(dialog, IDC_NUM_ENTRY, L"no number");
        Click(dialog, IDOK);
        return;
    }
    g_watch.shown = Clock::now();
    g_watch.seen = true;
    if (g_watch.timePaint) {
        ::PostMessageW(dialog, kPaintNow, 0, 0);
        return;
    }
    CloseTimedDialog(dialog);
}

void CloseTimedDialog(HWND dialog) {
    Unsubclass(dialog);
    if (g_watch.look)
        *g_watch.look = ReadDialogLook(dialog, *g_watch.lookControls);
    Click(dialog, IDCANCEL);
    // The message dialog's own loop ends at its cancel, before the numeric
    // dialog under it takes this one.
    if (g_watch.numeric)
        Click(g_watch.numeric, IDCANCEL);
}

void OnNumericOk(HWND numeric) {
    Unsubclass(numeric);
    // Drawn first, as it is long before an operator presses OK: its painting
    // is not part of the message's cost.
    ::UpdateWindow(numeric);
    WatchNextDialog();
    g_watch.start = Clock::now();
}

LRESULT CALLBACK WatchedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC original = g_watch.original;
    if (!g_watch.dialogShown && Shows(message, wParam, lParam)) {
        g_watch.dialogShown = true;
        OnDialogShown(dialog);
    } else if (dialog == g_watch.numeric && message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        OnNumericOk(dialog);
    } else if (message == kPaintNow) {
        // Everything that showing the dialog left to paint, painted now.
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        g_watch.painted = Clock::now();
        CloseTimedDialog(dialog);
    }
    return ::CallWindowProcW(original, dialog, message, wParam, lParam);
}

// Runs one opening; when look is given, what the timed dialog shows of the
// controls is read into it.
double OpeningMs(bool fromOk, const std::function<void()>& open,
                 const std::vector<int>* lookControls = nullptr, DialogLook* look = nullptr,
                 bool timePaint = false) {
    g_watch = Watch{};
    g_watch.fromOk = fromOk;
    g_watch.timePaint = timePaint;
    g_watch.lookControls = lookControls;
    g_watch.look = look;
    WatchNextDialog();
    g_watch.start = Clock::now();
    open();
    if (!g_watch.seen) {
        std::fprintf(stderr, "no dialog was shown\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(g_watch.shown - g_watch.start).count();
}

// From the dialog's showing until it and its controls are painted.
double FirstPaintMs(bool fromOk, const std::function<void()>& open) {
    OpeningMs(fromOk, open, nullptr, nullptr, true);
    return std::chrono::duration<double, std::milli>(g_watch.painted - g_watch.shown).count();
}

DialogLook LookOfOpening(bool fromOk, const std::function<void()>& open,
                         const std::vector<int>& controls) {
    DialogLook look{};
    OpeningMs(fromOk, open, &controls, &look);
    return look;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// What the bare numeric dialog opens when OK is pressed in it.
std::function<void(HWND)> g_openOnOk;

INT_PTR CALLBACK BareProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        g_openOnOk(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

void OpenBare(HMODULE library, int templateId, HWND owner) {
    ::DialogBoxParamA(library, MAKEINTRESOURCEA(templateId), owner, &BareProc, 0);
}

const ButtonImages kOkImages = {IDOK, L"OKUP", L"OKDOWN", L"OKFOCUS"};
const ButtonImages kCancelImages = {IDCANCEL, L"CANCELUP", L"CANCELDOWN", L"CANCELFOCUS"};

struct Row {
    const char* name;
    int templateId;
    // Opens the dialog through these exports.
    std::function<void(const TolvarExports&)> call;
    // The controls whose texts the library fills.
    std::vector<int> texts;
    Placement placement;
    std::vector<ButtonImages> buttons;
    // Whether the dialog opens from the OK of a numeric dialog.
    bool fromOk = false;
};

// The message dialog of the bare and of the floor row opens from the OK of a
// bare numeric dialog.
void OpenBareDialog(HMODULE library, const Row& row) {
    if (!row.fromOk) {
        OpenBare(library, row.templateId, nullptr);
        return;
    }
    g_openOnOk = [&](HWND owner) { OpenBare(library, row.templateId, owner); };
    OpenBare(library, IDD_NUMERIC_ENTRY, nullptr);
}

void OpenFloorDialog(HMODULE library, const Row& row, FloorDialog& floor) {
    if (!row.fromOk) {
        floor.Open(nullptr);
        return;
    }
    g_openOnOk = [&](HWND owner) { floor.Open(owner); };
    OpenBare(library, IDD_NUMERIC_ENTRY, nullptr);
}

constexpr int kRouteOpenings = 5;

void PrintRoute(const TestBuild& testBuild, const char* name, bool fromOk,
                const std::function<void()>& open) {
    testBuild.TakeFigures();
    for (int i = 0; i < kRouteOpenings; ++i)
        OpeningMs(fromOk, open);
    TestBuild::Figures f = testBuild.TakeFigures();
    std::printf("  %-32s before %2d   after %2d   check moves %d%s\n", name, f.planned,
                f.afterCreation, f.checkMoves,
                fromOk ? "  (with the numeric dialog under it)" : "");
}

struct Figures {
    double bare;
    double floor;
    double library;
    // The first paint after showing.
    double barePaint;
    double floorPaint;
    double libraryPaint;
};

Figures Measure(const TolvarLibrary& lib, const Row& row, FloorDialog& floor, int runs) {
    HMODULE library = lib.module;
    auto call = [&] { row.call(lib); };
    std::vector<double> bareTimes, floorTimes, libraryTimes;
    std::vector<double> barePaints, floorPaints, libraryPaints;
    // The first openings carry first-use costs and stay out of the figures;
    // the three alternate so that a change of load on the machine weighs on
    // all alike.
    for (int i = -3; i < runs; ++i) {
        double bareTime = OpeningMs(row.fromOk, [&] { OpenBareDialog(library, row); });
        double floorTime = OpeningMs(row.fromOk, [&] { OpenFloorDialog(library, row, floor); });
        double libraryTime = OpeningMs(row.fromOk, call);
        double barePaint = FirstPaintMs(row.fromOk, [&] { OpenBareDialog(library, row); });
        double floorPaint = FirstPaintMs(row.fromOk, [&] { OpenFloorDialog(library, row, floor); });
        double libraryPaint = FirstPaintMs(row.fromOk, call);
        if (i >= 0) {
            bareTimes.push_back(bareTime);
            floorTimes.push_back(floorTime);
            libraryTimes.push_back(libraryTime);
            barePaints.push_back(barePaint);
            floorPaints.push_back(floorPaint);
            libraryPaints.push_back(libraryPaint);
        }
    }
    return {Median(bareTimes),  Median(floorTimes),  Median(libraryTimes),
            Median(barePaints), Median(floorPaints), Median(libraryPaints)};
}

// The median of runs timed openings of each of count variants, after three
// rounds left out. prepare(v) writes the settings of variant v and gives its
// opening. Each timed opening follows an untimed one with the same file, so
// that both readings of the timed one find the file unchanged.
std::vector<double> MedianOpeningsMs(size_t count, int runs,
                                     const std::function<std::function<void()>(size_t)>& prepare) {
    std::vector<std::vector<double>> times(count);
    for (int i = -3; i < runs; ++i) {
        for (size_t v = 0; v < count; ++v) {
            const std::function<void()> open = prepare(v);
            OpeningMs(false, open);
            double time = OpeningMs(false, open);
            if (i >= 0)
                times[v].push_back(time);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& t : times)
        medians.push_back(Median(t));
    return medians;
}

// The keypad dialog with FitToScreen: in a font that fits the screen and in
// one that has to be made smaller, against the same dialogs without the key.
void MeasureFitToScreen(const AppDirectory& app,
                        const std::function<void(const TolvarExports&)>& keypadWith,
                        const TestBuild& testBuild, int runs) {
    auto keypad = [&] { keypadWith(Tolvar()); };
    const struct {
        const char* name;
        const char* height;
        const char* key;
    } variants[] = {
        {"12 pt, no key", "-16", nullptr},
        {"12 pt, FitToScreen=1, fits", "-16", "1"},
        {"32 pt, no key, past the screen", "-40", nullptr},
        {"32 pt, FitToScreen=1, smaller", "-40", "1"},
    };
    const std::vector<double> medians = MedianOpeningsMs(std::size(variants), runs, [&](size_t v) {
        app.SetSetting("Height", variants[v].height);
        ::WritePrivateProfileStringA("Tolvar", "FitToScreen", variants[v].key,
                                     app.SettingsFile().c_str());
        return std::function<void()>(keypad);
    });
    std::printf("FitToScreen, keypad dialog (template %d): median of %d openings\n",
                IDD_KEYPAD_ENTRY, runs);
    for (size_t v = 0; v < std::size(variants); ++v) {
        // Each against the same font without the key; the smaller one also
        // against a dialog that fits.
        std::printf("  %-32s %7.2f ms", variants[v].name, medians[v]);
        if (variants[v].key)
            std::printf("   %4.2f x without the key", medians[v] / medians[v - 1]);
        if (v == 3)
            std::printf("   %4.2f x one that fits", medians[v] / medians[1]);
        std::printf("\n");
    }
    std::printf("  layout of each, by the test build:\n");
    for (const auto& variant : variants) {
        app.SetSetting("Height", variant.height);
        ::WritePrivateProfileStringA("Tolvar", "FitToScreen", variant.key,
                                     app.SettingsFile().c_str());
        PrintRoute(testBuild, variant.name, false, [&] { keypadWith(testBuild.exports); });
    }
    ::WritePrivateProfileStringA("Tolvar", "FitToScreen", nullptr, app.SettingsFile().c_str());
    app.SetSetting("Height", "-16");
}

// The keypad dialog with FitTexts: with texts that fit and with German texts
// too long for their controls, against the same dialogs without the key; and
// with FitToScreen as well, in a font too large for the screen.
void MeasureFitTexts(const AppDirectory& app, int runs) {
    const TolvarLibrary& lib = Tolvar();
    auto shortTexts = [&] {
        lib.NumericEntry("Level", 0, 10, "Level?", "Now", "Min", "Max", "New", "Out of range",
                         "Not a number");
    };
    auto germanTexts = [&] {
        lib.NumericEntry("Level", 0, 10,
                         "Neuer Sollwert fuer die Vorlauftemperatur des Heizkreises 3 im "
                         "Kesselhaus Nord",
                         "Aktueller Istwert:", "Unterer Grenzwert:", "Oberer Grenzwert:",
                         "Neuer Sollwert:", "Ausserhalb des Bereichs", "Keine Zahl");
    };
    const struct {
        const char* name;
        const char* height;
        const char* fitToScreen;
        const char* fitTexts;
        bool german;
    } variants[] = {
        {"12 pt, short texts, no key", "-16", nullptr, nullptr, false},
        {"12 pt, short texts, FitTexts=1", "-16", nullptr, "1", false},
        {"12 pt, German texts, no key", "-16", nullptr, nullptr, true},
        {"12 pt, German texts, FitTexts=1", "-16", nullptr, "1", true},
        {"32 pt, German, FitToScreen=1", "-40", "1", nullptr, true},
        {"32 pt, German, both keys", "-40", "1", "1", true},
    };
    const std::vector<double> medians = MedianOpeningsMs(std::size(variants), runs, [&](size_t v) {
        app.SetSetting("Height", variants[v].height);
        ::WritePrivateProfileStringA("Tolvar", "FitToScreen", variants[v].fitToScreen,
                                     app.SettingsFile().c_str());
        ::WritePrivateProfileStringA("Tolvar", "FitTexts", variants[v].fitTexts,
                                     app.SettingsFile().c_str());
        return variants[v].german ? std::function<void()>(germanTexts) : shortTexts;
    });
    std::printf("FitTexts, keypad dialog (template %d): median of %d openings\n", IDD_KEYPAD_ENTRY,
                runs);
    for (size_t v = 0; v < std::size(variants); ++v) {
        // Each with FitTexts against the same dialog without it; the widened
        // one also against one whose texts fit.
        std::printf("  %-32s %7.2f ms", variants[v].name, medians[v]);
        if (variants[v].fitTexts)
            std::printf("   %4.2f x without the key", medians[v] / medians[v - 1]);
        if (v == 3)
            std::printf("   %4.2f x one whose texts fit", medians[v] / medians[1]);
        std::printf("\n");
    }
    app.SetSetting("Height", "-16");
}

} // namespace

int main(int argc, char** argv) {
    const int runs = std::max(20, argc > 1 ? std::atoi(argv[1]) : 25);
    char previous[255] = "";
    bool hadDirectory =
        ::GetProfileStringA("Orvane", "ApplicationDirectory", "", previous, sizeof previous) > 0;
    {
        AppDirectory app;
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
        TagLink::AddTag("Level", 1, 5.0);
        const TolvarLibrary& lib = Tolvar();
        auto numericEntryNoKey = [](const TolvarExports& l) {
            l.NumericEntryNoKey("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                "Out of range", "Not a number");
        };
        const Row rows[] = {
            {"AlphaEntryNoKey",
             IDD_STRING_ENTRY,
             [](const TolvarExports& l) { l.AlphaEntryNoKey("Message", "Prompt"); },
             {IDC_STRING_PROMPT, IDC_STRING_ENTRY},
             Placement::kTopmostCentred,
             {kOkImages, kCancelImages}},
            {"NumericEntryNoKey",
             IDD_NUMERIC_ENTRY,
             numericEntryNoKey,
             {IDC_NUM_PROMPT, IDC_NUM_CUR_LABEL, IDC_NUM_CUR_VALUE, IDC_NUM_MIN_LABEL,
              IDC_NUM_MIN_VALUE, IDC_NUM_MAX_LABEL, IDC_NUM_MAX_VALUE, IDC_NUM_NEW_LABEL,
              IDC_NUM_ENTRY},
             Placement::kTopmostCentred,
             {kOkImages, kCancelImages}},
            {"NumericEntry",
             IDD_KEYPAD_ENTRY,
             [](const TolvarExports& l) {
                 l.NumericEntry("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                "Out of range", "Not a number");
             },
             {IDC_KEY_PROMPT, IDC_KEY_CUR_LABEL, IDC_KEY_CUR_VALUE, IDC_KEY_MIN_LABEL,
              IDC_KEY_MIN_VALUE, IDC_KEY_MAX_LABEL, IDC_KEY_MAX_VALUE, IDC_KEY_NEW_LABEL,
              IDC_KEY_ENTRY},
             Placement::kTopmostCentred,
             {kOkImages, kCancelImages}},
            {"message after OK",
             IDD_MESSAGE,
             numericEntryNoKey,
             {IDC_MESSAGE_TEXT},
             Placement::kCentred,
             {kOkImages},
             true},
        };
        std::printf("Dialogs: median of %d openings, from the call (the message: from the OK of a\n"
                    "numeric dialog holding no number) until the dialog shows (WM_SHOWWINDOW).\n"
                    "bare: the library's template, a dialog procedure that does nothing;\n"
                    "floor: the template with the entry font in it, the same texts and button\n"
                    "images, topmost (not the message) and centred in one SetWindowPos\n"
                    "                     template  bare ms  floor ms  library ms   library/bare"
                    "         library/floor\n",
                    runs);
        // Shown after the figures: what the floor shows against the library.
        std::vector<std::pair<DialogLook, DialogLook>> looks;
        std::vector<Figures> paints;
        std::vector<WORD> floorPoints;
        for (const Row& row : rows) {
            // The library's dialog is read once for the floor to copy.
            DialogLook look = LookOfOpening(
                row.fromOk, [&] { row.call(lib); }, row.texts);
            FloorDialog floor(lib.module, row.templateId, look, row.placement, row.buttons);
            DialogLook floorLook = LookOfOpening(
                row.fromOk, [&] { OpenFloorDialog(lib.module, row, floor); }, row.texts);
            looks.emplace_back(look, floorLook);
            floorPoints.push_back(floor.PointSize());
            Figures f = Measure(lib, row, floor, runs);
            paints.push_back(f);
            std::printf("  %-18s  %8d  %7.2f  %8.2f  %10.2f   %4.2f (goal <= 1.3)   %4.2f (goal <= "
                        "1.05)\n",
                        row.name, row.templateId, f.bare, f.floor, f.library, f.library / f.bare,
                        f.library / f.floor);
        }
        std::printf("First paint after showing (the dialog and its controls): median ms\n"
                    "                      bare    floor  library\n");
        for (size_t i = 0; i < paints.size(); ++i)
            std::printf("  %-18s %6.2f   %6.2f   %6.2f\n", rows[i].name, paints[i].barePaint,
                        paints[i].floorPaint, paints[i].libraryPaint);
        const TestBuild& testBuild = TestBuild::Beside();
        std::printf(
            "Layout, by the test build (bin/faults) of the same sources, %d openings each:\n"
            "dialogs made from a template copy laid out before creation, dialogs laid\n"
            "out after creation, windows moved by the check after creation\n",
            kRouteOpenings);
        for (const Row& row : rows)
            PrintRoute(testBuild, row.name, row.fromOk, [&] { row.call(testBuild.exports); });
        std::printf("Font of the first text (WM_GETFONT, GetObject): library / floor\n");
        for (size_t i = 0; i < looks.size(); ++i) {
            const auto& [library, floor] = looks[i];
            const LOGFONTW& l = library.font;
            const LOGFONTW& f = floor.font;
            std::printf("  %-18s  \"%ls\" height %ld / \"%ls\" height %ld (template %u pt); "
                        "%s texts\n",
                        rows[i].name, l.lfFaceName, l.lfHeight, f.lfFaceName, f.lfHeight,
                        floorPoints[i], library.texts == floor.texts ? "same" : "different");
        }
        MeasureFitToScreen(app, rows[2].call, testBuild, runs);
        MeasureFitTexts(app, runs);
    }
    SetApplicationDirectory(hadDirectory ? previous : nullptr);
    return 0;
}
