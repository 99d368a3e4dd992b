// Time from an entry export's call until its dialog is initialised and
// visible, against a bare dialog of the same template that does no font work.
// Prints the medians and their ratio; no pass or fail.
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

Clock::time_point g_shown;
bool g_seen = false;

// Runs on the dialog's own thread right after a window has handled a message:
// the first dialog shown stamps the time and is asked to close.
LRESULT CALLBACK OnMessageDone(int code, WPARAM wParam, LPARAM lParam) {
    const auto* done = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !g_seen && done->message == WM_SHOWWINDOW && done->wParam) {
        char className[16] = "";
        ::GetClassNameA(done->hwnd, className, sizeof className);
        if (std::string(className) == "#32770") {
            g_shown = Clock::now();
            g_seen = true;
            ::PostMessageA(done->hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR CALLBACK BareProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

double MedianMs(const std::function<void()>& open, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        g_seen = false;
        Clock::time_point start = Clock::now();
        open();
        if (!g_seen) {
            std::fprintf(stderr, "no dialog was shown\n");
            std::exit(1);
        }
        times.push_back(std::chrono::duration<double, std::milli>(g_shown - start).count());
    }
    std::sort(times.begin(), times.end());
    return runs % 2 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2;
}

struct Row {
    const char* name;
    int templateId;
    std::function<void()> call;
};

} // namespace

int main(int argc, char** argv) {
    const int runs = std::max(20, argc > 1 ? std::atoi(argv[1]) : 25);
    char previous[255] = "";
    bool hadDirectory =
        ::GetProfileStringA("Orvane", "ApplicationDirectory", "", previous, sizeof previous) > 0;
    HHOOK hook =
        ::SetWindowsHookExA(WH_CALLWNDPROCRET, &OnMessageDone, nullptr, ::GetCurrentThreadId());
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
        };
        std::printf("median of %d openings, from the call until the dialog is visible\n", runs);
        for (const Row& row : rows) {
            auto bare = [&] {
                ::DialogBoxParamA(lib.module, MAKEINTRESOURCEA(row.templateId), nullptr, &BareProc,
                                  0);
            };
            MedianMs(bare, 3); // first-use costs out of the figures
            MedianMs(row.call, 3);
            double bareMs = MedianMs(bare, runs);
            double exportMs = MedianMs(row.call, runs);
            std::printf("%-18s template %d: bare %6.2f ms, export %6.2f ms, ratio %.2f\n", row.name,
                        row.templateId, bareMs, exportMs, exportMs / bareMs);
        }
    }
    ::UnhookWindowsHookEx(hook);
    SetApplicationDirectory(hadDirectory ? previous : nullptr);
    return 0;
}
