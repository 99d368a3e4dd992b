// Time from an entry export's call until its dialog is initialised and
// visible, against a bare dialog of the same template that does no font work.
// The message dialog is timed from the OK of a numeric dialog holding no number
// until the message is visible, against a bare dialog of its template opened
// from a bare numeric dialog. Prints the medians and their ratio; no pass or fail.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app_directory.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_start;
Clock::time_point g_shown;
bool g_seen = false;
// Whether the timing starts at the OK of a numeric dialog, whose failure then
// opens the dialog that is timed.
bool g_timeFromOk = false;
HWND g_numericDialog = nullptr;
HWND g_messageDialog = nullptr;

bool IsDialog(HWND window) {
    char className[16] = "";
    ::GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

void Click(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// Runs on the dialog's own thread right after a window has handled a message:
// the dialog being timed stamps the time when it shows and is asked to close.
LRESULT CALLBACK OnMessageDone(int code, WPARAM wParam, LPARAM lParam) {
    const auto* done = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code != HC_ACTION)
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    if (!g_seen && done->message == WM_SHOWWINDOW && done->wParam && IsDialog(done->hwnd)) {
        if (g_timeFromOk && !g_numericDialog) {
            g_numericDialog = done->hwnd;
            ::SetDlgItemTextA(done->hwnd, IDC_NUM_ENTRY, "no number");
            Click(done->hwnd, IDOK);
        } else {
            g_shown = Clock::now();
            g_seen = true;
            g_messageDialog = done->hwnd;
            Click(done->hwnd, IDCANCEL);
        }
    }
    // The numeric dialog is closed once its message is gone.
    if (done->message == WM_DESTROY && done->hwnd == g_messageDialog && g_numericDialog)
        Click(g_numericDialog, IDCANCEL);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Stamps the start when the numeric dialog's loop takes the OK click.
LRESULT CALLBACK OnGetMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && g_timeFromOk && msg->hwnd == g_numericDialog &&
        msg->message == WM_COMMAND && LOWORD(msg->wParam) == IDOK)
        g_start = Clock::now();
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

HMODULE g_templates = nullptr;

INT_PTR CALLBACK BareProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        ::DialogBoxParamA(g_templates, MAKEINTRESOURCEA(IDD_MESSAGE), dialog, &BareProc, 0);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

double OpeningMs(const std::function<void()>& open) {
    g_seen = false;
    g_numericDialog = nullptr;
    g_messageDialog = nullptr;
    g_start = Clock::now();
    open();
    if (!g_seen) {
        std::fprintf(stderr, "no dialog was shown\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(g_shown - g_start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

struct Row {
    const char* name;
    int templateId;
    std::function<void()> call;
    // The bare dialog opened first, from whose OK the timed one opens.
    int outerTemplateId = 0;
};

} // namespace

int main(int argc, char** argv) {
    const int runs = std::max(20, argc > 1 ? std::atoi(argv[1]) : 25);
    char previous[255] = "";
    bool hadDirectory =
        ::GetProfileStringA("Orvane", "ApplicationDirectory", "", previous, sizeof previous) > 0;
    HHOOK hook =
        ::SetWindowsHookExA(WH_CALLWNDPROCRET, &OnMessageDone, nullptr, ::GetCurrentThreadId());
    HHOOK getHook =
        ::SetWindowsHookExA(WH_GETMESSAGE, &OnGetMessage, nullptr, ::GetCurrentThreadId());
    {
        AppDirectory app;
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
        TagLink::AddTag("Level", 1, 5.0);
        const TolvarLibrary& lib = Tolvar();
        const Row rows[] = {
            {"AlphaEntryNoKey", IDD_STRING_ENTRY,
             [&] { lib.AlphaEntryNoKey("Message", "Prompt"); }},
            {"NumericEntryNoKey", IDD_NUMERIC_ENTRY,
             [&] {
                 lib.NumericEntryNoKey("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                       "Out of range", "Not a number");
             }},
            {"NumericEntry", IDD_KEYPAD_ENTRY,
             [&] {
                 lib.NumericEntry("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                  "Out of range", "Not a number");
             }},
            {"message after OK", IDD_MESSAGE,
             [&] {
                 lib.NumericEntryNoKey("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                       "Out of range", "Not a number");
             },
             IDD_NUMERIC_ENTRY},
        };
        g_templates = lib.module;
        std::printf("Dialogs: median of %d openings, from the call (the message: from the OK)\n"
                    "until the dialog is visible; bare: the same template, no font work, no tags\n",
                    runs);
        for (const Row& row : rows) {
            g_timeFromOk = row.outerTemplateId != 0;
            int bareTemplate = g_timeFromOk ? row.outerTemplateId : row.templateId;
            auto bare = [&] {
                ::DialogBoxParamA(lib.module, MAKEINTRESOURCEA(bareTemplate), nullptr, &BareProc,
                                  0);
            };
            std::vector<double> bareTimes, libraryTimes;
            // The first openings carry first-use costs and stay out of the
            // figures; the two alternate so that a change of load on the
            // machine weighs on both alike.
            for (int i = -3; i < runs; ++i) {
                double bareTime = OpeningMs(bare);
                double libraryTime = OpeningMs(row.call);
                if (i >= 0) {
                    bareTimes.push_back(bareTime);
                    libraryTimes.push_back(libraryTime);
                }
            }
            double bareMs = Median(bareTimes);
            double exportMs = Median(libraryTimes);
            std::printf("  %-18s template %d: bare %6.2f ms, library %6.2f ms, ratio %.2f "
                        "(goal <= 1.3)\n",
                        row.name, row.templateId, bareMs, exportMs, exportMs / bareMs);
        }
    }
    ::UnhookWindowsHookEx(getHook);
    ::UnhookWindowsHookEx(hook);
    SetApplicationDirectory(hadDirectory ? previous : nullptr);
    return 0;
}
