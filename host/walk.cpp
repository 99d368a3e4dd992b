/*
 * Drives the host's window and its dialogs from a second thread by pressing buttons, filling
 * fields and waiting for windows, and saves numbered pictures and a log. RunWalk builds one Walk,
 * whose Run picks a sequence of steps by the options: one of three special ones or the full tour.
 * Step catches a step's exception, counts it and clears open windows, so that later steps still
 * run. An export call usually goes through StartCall, WaitForCall and ExpectReport, tied together
 * by the call count in m_callsBefore. Varnel and the preview run as processes of their own through
 * RunProgram. The number of failed steps is the result.
 */
#include "walk.h"

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "argument_fields.h"
#include "host_dialog.h"
#include "library/resource.h"
#include "preview/resource.h"
#include "resource.h"
#include "screenshot.h"
#include "tool/resource.h"
#include "walk_settings.h"
#include "window_finder.h"

namespace {

// A message box's text is its static control 0xFFFF.
const int kMessageBoxText = 0xFFFF;

// State of one walk, from the first step to the closing of the host. Steps share the fields of the
// host's window, the settings and m_cutWidth, so some of them depend on what an earlier one left
// behind.
class Walk {
  public:
    // The finder is given the thread that owns the host's window, not the walk's own thread.
    // options is kept by reference and must outlive the walk.
    Walk(HWND host, const WalkOptions& options)
        : m_host(host), m_options(options),
          m_ui(WindowFinder::OfThread(::GetWindowThreadProcessId(host, nullptr))) {}

    // Call it once: Finish closes the log and the host. The three special modes return early, and
    // each way out goes through Finish, so that RestoreWinIni runs and the host gets its WM_CLOSE.
    int Run() {
        ::CreateDirectoryA(m_options.outDirectory.c_str(), nullptr);
        // The folder is made first because fopen creates none. A folder that exists already makes
        // CreateDirectoryA fail, which does not matter here. Without a log file the walk goes on
        // and Log does nothing.
        m_log = std::fopen((m_options.outDirectory + "\\walk.log").c_str(), "w");
        m_settings = PrepareWalkSettings(*m_options.script);
        if (m_options.onePanel) {
            for (const WalkScript* script : WalkScripts())
                Step(script->name, [&] { KeypadOnThisPanel(*script); });
            return Finish();
        }
        if (m_options.smallScreen) {
            FillArguments(m_host, Arguments());
            Step("keypad as stored", [&] { KeypadOnSmallScreen(false); });
            Step("keypad fitted to the screen", [&] { KeypadOnSmallScreen(true); });
            return Finish();
        }
        if (m_options.fitTexts) {
            FillArguments(m_host, GermanArguments());
            // The cut run must come first: it stores the width that the FitTexts run has to
            // exceed.
            Step("numeric entry, texts cut", [&] { NumericWithLongTexts(false); });
            Step("numeric entry, FitTexts", [&] { NumericWithLongTexts(true); });
            return Finish();
        }
        FillArguments(m_host, Arguments());
        Step("string entry", [&] { StringEntry(); });
        Step("numeric entry and message", [&] { NumericEntry(); });
        Step("keypad entry", [&] { KeypadEntry(); });
        Step("placed entries and PasteArgs", [&] { OtherExports(); });
        Step("warning: no application directory", [&] { Warning(nullptr, "warning-path"); });
        Step("warning: no TOLVAR.INI", [&] { Warning("C:\\Panels\\Missing", "warning-ini"); });
        // The two warning steps leave the application directory unset or missing, so the walk's
        // own is put back before the other programs start.
        SetApplicationDirectory(m_settings.appDirectory.c_str());
        // An empty path means that the program was not found beside the host. Its steps are then
        // left out and do not count as failures.
        if (!m_options.varnelPath.empty())
            Step("Varnel", [&] { Varnel(); });
        if (!m_options.previewPath.empty())
            Step("preview", [&] { Preview(); });
        if (!m_options.varnelPath.empty())
            Step("Varnel's options", [&] { VarnelOptions(); });
        return Finish();
    }

  private:
    // Restores and logs before it asks the host to close, because the process may end soon after
    // that. The message is posted, not sent, so this thread does not wait for the window's thread
    // to handle it.
    int Finish() {
        RestoreWinIni();
        Log("done, %d failed", m_failures);
        if (m_log)
            std::fclose(m_log);
        ::PostMessageA(m_host, WM_CLOSE, 0, 0);
        // Becomes the driver's result and with it the host's exit code: 0 when no step failed, 2
        // when two did.
        return m_failures;
    }

    // The texts as the walk's script passes them, converted by how.
    static EntryArguments Arguments(const WalkScript& s,
                                    std::string (*how)(const char*, const WalkScript&)) {
        // The values follow the order of EntryArguments' fields: the tag, seven texts, the
        // function name, then low 0, high 100 and X, Y 40, 40. NumericEntry relies on these limits
        // and CancelledAtXY on this position.
        return {"Setpoint",
                how(s.prompt, s),
                how(s.cur, s),
                how(s.min, s),
                how(s.max, s),
                how(s.entry, s),
                how(s.rangeMessage, s),
                how(s.formatMessage, s),
                "MLDialogValueEntry",
                0,
                100,
                40,
                40};
    }

    // The walk's own script in the ANSI code page. KeypadOnThisPanel uses the other overload, to
    // convert by the script's code page instead.
    EntryArguments Arguments() const {
        return Arguments(*m_options.script,
                         [](const char* utf8, const WalkScript&) { return ToAnsi(utf8); });
    }

    // A translation longer than the texts the dialog was made for.
    EntryArguments GermanArguments() const {
        EntryArguments a = Arguments();
        // The source text is UTF-8: c3 bc is the u with two dots, which ToAnsi then converts for
        // the ANSI window calls.
        a.prompt = ToAnsi("Neuer Sollwert f\xc3\xbcr die Vorlauftemperatur des Heizkreises 3 im "
                          "Kesselhaus Nord");
        a.cur = ToAnsi("Aktueller Istwert:");
        a.min = ToAnsi("Unterer Grenzwert:");
        a.max = ToAnsi("Oberer Grenzwert:");
        a.entry = ToAnsi("Neuer Sollwert:");
        return a;
    }

    // The format is argument 2 and the values start at 3 because the hidden this pointer counts as
    // argument 1.
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (!m_log)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(m_log, format, args);
        va_end(args);
        std::fputc('\n', m_log);
        // Flushed at once, so that the lines written so far survive when the time limit in
        // main.cpp terminates the process.
        std::fflush(m_log);
    }

    // Runs one part of the walk and logs "ok" or "FAILED" with its name. Checks inside a step
    // therefore only need to throw; the steps after it still run.
    void Step(const char* name, const std::function<void()>& body) {
        try {
            body();
            Log("ok     %s", name);
        } catch (const std::exception& e) {
            ++m_failures;
            Log("FAILED %s: %s", name, e.what());
            // Leave nothing open for the next step.
            m_ui.CloseAllBut({m_host});
            try {
                // The host's window is disabled while a modal dialog is open, so being enabled
                // again shows that the call is over. If that takes more than 10 seconds the next
                // step is tried all the same.
                WaitUntil([&] { return ::IsWindowEnabled(m_host) != 0; }, 10000, "host busy");
            } catch (const WalkTimeout&) {
            }
        }
    }

    // Saves the screen area around the windows with 12 pixels to spare. Whatever else lies on that
    // part of the screen is in the picture too.
    void Shot(const char* what, const std::vector<HWND>& windows) {
        char name[160];
        const char* walk = m_options.onePanel      ? "one-panel"
                           : m_options.smallScreen ? "small-screen"
                           : m_options.fitTexts    ? "fit-texts"
                                                   : m_options.script->name;
        // The number goes up before it is used and runs on through all steps, so the files sort in
        // the order taken: the first of the small-screen walk is
        // "small-screen-01-keypad-as-stored.bmp".
        std::snprintf(name, sizeof name, "%s-%02d-%s.bmp", walk, ++m_shots, what);
        std::string path = m_options.outDirectory + "\\" + name;
        if (!SaveScreenshot(AreaAround(windows, 12), path))
            throw std::runtime_error(std::string("could not save ") + name);
        Log("shot   %s", name);
    }

    void SetTag(const char* tag) { ::SetDlgItemTextA(m_host, IDC_ARG_TAG, tag); }

    // Presses the host's button for an export and waits for its dialog.
    HWND StartCall(int button, const char* title, int controlId) {
        // Read before the click, so that a call that returns at once is still seen by WaitForCall.
        m_callsBefore = HostCallsCompleted();
        ClickButton(m_host, button);
        return m_ui.WaitForDialog(title, controlId, 10000, {m_host});
    }

    // Needs m_callsBefore from just before the button was pressed. If 4 calls had returned then,
    // it waits until the host counts 5, and then for the window to be drawn, so that the report
    // can be read and pictured.
    void WaitForCall() {
        WaitUntil([&] { return HostCallsCompleted() > m_callsBefore; }, 10000,
                  "the export did not return");
        WaitUntilDrawn(m_host);
    }

    // What the host shows for the call that just returned must begin so.
    void ExpectReport(const std::string& start) const {
        // Only the beginning is compared, so the host may add more lines after it. A report
        // shorter than start does not match either.
        std::string report = WindowText(::GetDlgItem(m_host, IDC_RESULT));
        if (report.compare(0, start.size(), start) != 0)
            throw std::runtime_error("the host reports \"" + report + "\", not \"" + start + "\"");
    }

    // A placed export whose dialog is cancelled as soon as it shows at X, Y.
    void CancelledAtXY(int button, int controlId, const char* exportName) {
        HWND dialog = StartCall(button, nullptr, controlId);
        RECT r;
        ::GetWindowRect(dialog, &r);
        EntryArguments a = Arguments();
        if (r.left != a.x || r.top != a.y)
            throw std::runtime_error(std::string(exportName) + " put its dialog at " +
                                     std::to_string(r.left) + ", " + std::to_string(r.top));
        ClickButton(dialog, IDCANCEL);
        WaitForCall();
        ExpectReport(std::string(exportName) + " returned 0 (cancelled).");
    }

    // Replaces the whole content of the control. A second value such as 42.5 thus takes the place
    // of 150 and is not added to it.
    static void SetText(HWND dialog, int controlId, const std::string& text) {
        ::SendMessageA(::GetDlgItem(dialog, controlId), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Checks the way from the entry field to the tag: the report must name the result 1 and show
    // the new text as the value that Recipe now holds.
    void StringEntry() {
        SetTag("Recipe");
        HWND dialog = StartCall(IDC_RUN_ALPHA, "Tolvar", IDC_STRING_ENTRY);
        SetText(dialog, IDC_STRING_ENTRY, ToAnsi(m_options.script->newRecipe));
        WaitUntilDrawn(dialog);
        Shot("string-entry", {dialog});
        ClickButton(dialog, IDOK);
        WaitForCall();
        ExpectReport("AlphaEntryNoKey returned 1 (written).\r\nRecipe holds \"" +
                     ToAnsi(m_options.script->newRecipe) + "\".");
        Shot("host-string-entry", {m_host});
    }

    void NumericEntry() {
        SetTag("Setpoint");
        HWND dialog = StartCall(IDC_RUN_NUMERIC_NOKEY, nullptr, IDC_NUM_ENTRY);
        // Above the high limit of 100, to bring up the range message. The later 42.5 lies between
        // 0 and 100 and is written.
        SetText(dialog, IDC_NUM_ENTRY, "150");
        WaitUntilDrawn(dialog);
        Shot("numeric-entry", {dialog});
        ClickButton(dialog, IDOK);
        HWND message = m_ui.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT, 10000, {m_host});
        Shot("message", {dialog, message});
        ClickButton(message, IDOK);
        // The entry dialog is used again only when the message is gone; until then a modal message
        // keeps it disabled.
        WaitUntil([&] { return !::IsWindow(message); }, 10000, "the message stayed open");
        SetText(dialog, IDC_NUM_ENTRY, "42.5");
        ClickButton(dialog, IDOK);
        WaitForCall();
        ExpectReport("NumericEntryNoKey returned 1 (written).\r\nSetpoint holds 42.5.");
    }

    // The keypad dialog of the tag Setpoint, the value typed on its keys.
    HWND KeypadWithTyped(std::initializer_list<int> keys) {
        SetTag("Setpoint");
        // The tag is set before the button is pressed because the host reads its fields for the
        // call.
        HWND dialog = StartCall(IDC_RUN_NUMERIC, nullptr, IDC_KEY_ENTRY);
        for (int key : keys)
            ClickButton(dialog, key);
        WaitUntilDrawn(dialog);
        return dialog;
    }

    void KeypadEntry() {
        // Digit keys have consecutive numbers from IDC_KEY_DIGIT_0, so the keys 7, 5, point, 2
        // type 75.2, the value expected in the report.
        HWND dialog = KeypadWithTyped(
            {IDC_KEY_DIGIT_0 + 7, IDC_KEY_DIGIT_0 + 5, IDC_KEY_POINT, IDC_KEY_DIGIT_0 + 2});
        Shot("keypad-entry", {dialog});
        ClickButton(dialog, IDOK);
        WaitForCall();
        ExpectReport("NumericEntry returned 1 (written).\r\nSetpoint holds 75.2.");
        Shot("host-keypad-entry", {m_host});
    }

    // The keypad dialog of a script written for its own panels, on this
    // panel: only TOLVAR.INI names the script's character set.
    void KeypadOnThisPanel(const WalkScript& script) {
        // Font settings and texts are both set anew for each script before the dialog opens, so
        // that neither is left over from the script before. The texts are in the script's code
        // page, not the panel's.
        WriteEntryFont(m_settings, script);
        FillArguments(m_host, Arguments(script, &InScriptCodePage));
        HWND dialog = KeypadWithTyped(
            {IDC_KEY_DIGIT_0 + 4, IDC_KEY_DIGIT_0 + 2, IDC_KEY_POINT, IDC_KEY_DIGIT_0 + 5});
        Shot((std::string(script.name) + "-keypad").c_str(), {dialog});
        ClickButton(dialog, IDCANCEL);
        WaitForCall();
        ExpectReport("NumericEntry returned 0 (cancelled).");
    }

    // The keypad dialog in 14 points on the whole of a small screen: as the
    // font makes it, past the top and bottom edges; then with FitToScreen.
    void KeypadOnSmallScreen(bool fit) {
        // A negative height is the character height in pixels: 14 points at 96 dots per inch are
        // 14 * 96 / 72 = 18.7, rounded to 19.
        SetEntryFontKey(m_settings, "Height", "-19");
        SetEntryFontKey(m_settings, "FitToScreen", fit ? "1" : nullptr);
        HWND dialog = KeypadWithTyped(
            {IDC_KEY_DIGIT_0 + 4, IDC_KEY_DIGIT_0 + 2, IDC_KEY_POINT, IDC_KEY_DIGIT_0 + 5});
        RECT r;
        ::GetWindowRect(dialog, &r);
        bool onScreen = r.left >= 0 && r.top >= 0 && r.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
                        r.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
        // Both runs are checked: without FitToScreen the dialog must cross an edge, with it all
        // four edges must lie within the primary screen. On a screen large enough for the 14-point
        // dialog the first run therefore fails.
        if (onScreen != fit)
            throw std::runtime_error(std::string("the keypad dialog is ") +
                                     (onScreen ? "on" : "not on") + " the screen");
        // The whole desktop is pictured, since what matters is where the dialog ends on the
        // screen.
        Shot(fit ? "keypad-fit-to-screen" : "keypad-as-stored", {::GetDesktopWindow()});
        ClickButton(dialog, IDCANCEL);
        WaitForCall();
        ExpectReport("NumericEntry returned 0 (cancelled).");
    }

    // The numeric dialog with the German texts: cut, then with FitTexts wider
    // by as much as they need.
    void NumericWithLongTexts(bool fit) {
        SetEntryFontKey(m_settings, "FitTexts", fit ? "1" : nullptr);
        SetTag("Setpoint");
        HWND dialog = StartCall(IDC_RUN_NUMERIC_NOKEY, nullptr, IDC_NUM_ENTRY);
        WaitUntilDrawn(dialog);
        RECT r;
        ::GetWindowRect(dialog, &r);
        // Compares with the width of the run before. If the cut dialog was 400 pixels wide, 400
        // fails and 401 passes. Without an earlier cut run m_cutWidth is 0 and nothing is really
        // checked.
        if (fit && r.right - r.left <= m_cutWidth)
            throw std::runtime_error("FitTexts left the numeric dialog " +
                                     std::to_string(r.right - r.left) + " pixels wide");
        m_cutWidth = r.right - r.left;
        Shot(fit ? "numeric-fit-texts" : "numeric-texts-cut", {dialog});
        ClickButton(dialog, IDCANCEL);
        WaitForCall();
        ExpectReport("NumericEntryNoKey returned 0 (cancelled).");
    }

    void OtherExports() {
        // The two numeric exports use the tag Setpoint, which KeypadEntry has left in the host's
        // field; the string export needs Recipe.
        CancelledAtXY(IDC_RUN_NUMERIC_EX, IDC_KEY_ENTRY, "NumericEntryEx");
        CancelledAtXY(IDC_RUN_NUMERIC_NOKEY_EX, IDC_NUM_ENTRY, "NumericEntryNoKeyEx");
        SetTag("Recipe");
        CancelledAtXY(IDC_RUN_ALPHA_EX, IDC_STRING_ENTRY, "AlphaEntryNoKeyEx");
        // StartCall would wait for a dialog, and none is expected here, so the count is taken by
        // hand.
        m_callsBefore = HostCallsCompleted();
        ClickButton(m_host, IDC_RUN_PASTE_ARGS);
        WaitForCall();
        // The low word is the start and the high word the end: 25 * 65536 + 19 = 1638419. The
        // difference of 6 is the length of "txtTag".
        ExpectReport("PasteArgs returned 1638419 (0x00190013): first argument at 19 to 25, "
                     "\"txtTag\".");
    }

    // The string entry with unreadable font settings: the library warns once for
    // each of its two readings, then shows the dialog in the system font.
    void Warning(const char* appDirectory, const char* what) {
        SetApplicationDirectory(appDirectory);
        SetTag("Recipe");
        HWND box = StartCall(IDC_RUN_ALPHA, "Tolvar", kMessageBoxText);
        Shot(what, {box});
        HWND entry = nullptr;
        // Looks at the windows again and again instead of counting warnings: each look confirms
        // the message boxes it finds and remembers the string entry once that is open. A box is
        // told from the entry by its text control.
        WaitUntil(
            [&] {
                for (HWND window : m_ui.Windows()) {
                    if (::GetDlgItem(window, IDC_STRING_ENTRY))
                        entry = window;
                    else if (::GetDlgItem(window, kMessageBoxText))
                        ClickButton(window, IDOK);
                }
                return entry != nullptr;
            },
            10000, "no string entry after the warnings");
        WaitUntilDrawn(entry);
        ClickButton(entry, IDCANCEL);
        WaitForCall();
        ExpectReport("AlphaEntryNoKey returned 0 (cancelled).");
    }

    void Varnel() {
        DWORD exitCode;
        RunProgram(
            m_options.varnelPath, "", nullptr,
            [&](DWORD processId) { DriveVarnel(WindowFinder::OfProcess(processId)); }, exitCode);
    }

    // Starts a program of the walk and hands its process to drive; a drive
    // that fails ends the program.
    static void RunProgram(const std::string& path, const std::string& arguments, HANDLE output,
                           const std::function<void(DWORD processId)>& drive, DWORD& exitCode) {
        // Without an output handle the program gets no handles from the walk. With one, both its
        // output and its errors go there, and the handle itself must be inheritable.
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (output) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = startup.hStdError = output;
        }
        PROCESS_INFORMATION process{};
        // Quoted because the folder may contain blanks. The arguments have to bring their own
        // leading blank. The string is not const, since CreateProcessA takes a writable command
        // line.
        std::string command = "\"" + path + "\"" + arguments;
        if (!::CreateProcessA(path.c_str(), &command[0], nullptr, nullptr, output != nullptr, 0,
                              nullptr, nullptr, &startup, &process))
            throw std::runtime_error("cannot start " + path);
        ::CloseHandle(process.hThread);
        try {
            // The program may have no window yet, so a drive first waits for the one it needs.
            // Before it returns it must also have told a program with a window to close.
            drive(process.dwProcessId);
        } catch (...) {
            ::TerminateProcess(process.hProcess, 1);
            ::CloseHandle(process.hProcess);
            throw;
        }
        // A program that has not ended 30 seconds after its drive is terminated and reported as a
        // timeout. Its handle is closed on either way.
        bool ended = ::WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
        if (!ended)
            ::TerminateProcess(process.hProcess, 1);
        ::GetExitCodeProcess(process.hProcess, &exitCode);
        ::CloseHandle(process.hProcess);
        if (!ended)
            throw WalkTimeout(path + " did not end");
    }

    // The engineer's preview of the walk's application on an 800x600 panel:
    // its report, written into the walk's folder, and its window.
    void Preview() {
        // Runs the preview twice: first without a drive, only for the report file, then with its
        // window for the pictures.
        std::string reportPath =
            m_options.outDirectory + "\\" + m_options.script->name + "-preview-report.txt";
        // TRUE makes the handle inheritable; otherwise the preview could not write to it as its
        // standard output.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        std::unique_ptr<void, decltype(&::CloseHandle)> report(
            ::CreateFileA(reportPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr),
            &::CloseHandle);
        if (report.get() == INVALID_HANDLE_VALUE) {
            // INVALID_HANDLE_VALUE is not null, so the pointer would pass it to CloseHandle;
            // release prevents that.
            report.release();
            throw std::runtime_error("cannot write " + reportPath);
        }
        DWORD exitCode = 0;
        RunProgram(
            m_options.previewPath,
            " /report /app \"" + m_settings.appDirectory + "\" /screen 800x600", report.get(),
            [](DWORD) {}, exitCode);
        report.reset();
        // 0 or 1: whether every dialog fits depends on the script's font.
        if (exitCode > 1)
            throw std::runtime_error("the preview's report ended with " + std::to_string(exitCode));
        Log("report %s", reportPath.c_str());
        RunProgram(
            m_options.previewPath, "", nullptr,
            [&](DWORD processId) {
                WindowFinder preview = WindowFinder::OfProcess(processId);
                HWND main = preview.WaitForDialog("Tolvar Preview", IDC_APP, 15000);
                ::SendDlgItemMessageA(main, IDC_SCREEN, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>("800x600"));
                ClickButton(main, IDC_CHECK_ALL);
                // The word "numeric " in the report box is the sign that the check has filled it.
                WaitUntil(
                    [&] {
                        return WindowText(::GetDlgItem(main, IDC_REPORT)).find("numeric ") !=
                               std::string::npos;
                    },
                    15000, "the preview's report stayed empty");
                WaitUntilDrawn(main);
                Shot("preview", {main});
                // The keypad on the panel's screen, cut at its edges.
                ClickButton(main, IDC_SHOW_KEYPAD);
                HWND keypad = preview.WaitForDialog(nullptr, IDC_KEY_ENTRY, 15000, {main});
                // Found by its window class among the top-level windows. The picture is taken of
                // the panel, not of the keypad, to show where the panel's edges cut the dialog.
                HWND panel = ::FindWindowW(L"TolvarPanel", nullptr);
                if (!panel)
                    throw std::runtime_error("the preview showed no panel");
                WaitUntilDrawn(keypad);
                Shot("preview-panel", {panel});
                // The keypad is closed first and seen to be gone before the main window is
                // cancelled, which lets the program end as RunProgram expects.
                ClickButton(keypad, IDCANCEL);
                WaitUntil([&] { return !::IsWindow(keypad); }, 10000,
                          "the keypad on the panel stayed open");
                ClickButton(main, IDCANCEL);
            },
            exitCode);
    }

    // Varnel with an option changed and not yet applied, and a value in the
    // file that the library ignores, named below the options.
    void VarnelOptions() {
        // Written before Varnel starts, so that the value is in the file when its window comes up.
        SetEntryFontKey(m_settings, "FitToScreen", "yes");
        DWORD exitCode;
        RunProgram(
            m_options.varnelPath, "", nullptr,
            [&](DWORD processId) {
                WindowFinder varnel = WindowFinder::OfProcess(processId);
                HWND main = varnel.WaitForDialog("Varnel", IDC_APP_LIST, 15000);
                ::SendMessageA(::GetDlgItem(main, IDC_FIT_TEXTS), BM_CLICK, 0, 0);
                WaitUntilDrawn(main);
                Shot("varnel-options", {main});
                ClickButton(main, IDCANCEL);
            },
            exitCode);
        // Gives the key no value again, as the walks without FitToScreen do.
        SetEntryFontKey(m_settings, "FitToScreen", nullptr);
    }

    // Pictures Varnel's window, its open list and the font picker, and cancels both windows so
    // that no choice is confirmed.
    void DriveVarnel(const WindowFinder& varnel) {
        HWND main = varnel.WaitForDialog("Varnel", IDC_APP_LIST, 15000);
        Shot("varnel", {main});
        ::SendDlgItemMessageA(main, IDC_APP_LIST, CB_SHOWDROPDOWN, TRUE, 0);
        WaitUntilDrawn(main);
        // The opened list of a combo box is a window of its own and can reach past the main
        // window, so the area is taken around all of Varnel's windows.
        Shot("varnel-list", varnel.Windows());
        ::SendDlgItemMessageA(main, IDC_APP_LIST, CB_SHOWDROPDOWN, FALSE, 0);
        ClickButton(main, IDC_SELECT_FONT);
        // Neither a title nor a control is named; that it is not the main window is enough to tell
        // the picker.
        HWND picker = varnel.WaitForDialog(nullptr, 0, 10000, {main});
        Shot("font-picker", {picker});
        ClickButton(picker, IDCANCEL);
        WaitUntil([&] { return !::IsWindow(picker); }, 10000, "the font picker stayed open");
        ClickButton(main, IDCANCEL);
    }

    HWND m_host;
    // Belongs to the caller of RunWalk, which does not return before the walk is over.
    const WalkOptions& m_options;
    WindowFinder m_ui;
    WalkSettings m_settings;
    // Null when the log could not be opened; Log and Finish check for that.
    FILE* m_log = nullptr;
    int m_shots = 0;
    int m_failures = 0;
    // The width of the numeric dialog whose texts were cut.
    int m_cutWidth = 0;
    // HostCallsCompleted() as it was before the last export button was pressed.
    long m_callsBefore = 0;
};

} // namespace

// Blocks until the walk is over. It must not run on the window's own thread, which has to handle
// the clicks and show the dialogs that the walk waits for.
int RunWalk(HWND hostWindow, const WalkOptions& options) {
    return Walk(hostWindow, options).Run();
}
