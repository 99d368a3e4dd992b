#include "host_dialog.h"

#include <atomic>
#include <thread>
#include <vector>

#include "argument_fields.h"
#include "call_report.h"
#include "demo_tags.h"
#include "resource.h"

namespace {

// Atomic, so that another thread such as the driver's can poll it while the dialog's thread
// counts.
std::atomic<long> g_callsCompleted{0};

// The setup is borrowed from the caller of RunHostDialog. The driver's thread writes driverResult,
// which may be read only after that thread is joined.
struct HostWindow {
    const HostSetup* setup;
    std::thread driving;
    int driverResult;
};

HostWindow g_host{nullptr, {}, 0};

void ShowTags(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, IDC_TAGS);
    // Emptying the list loses the selection, so its index is kept and set again. With nothing
    // selected it is -1, which LB_SETCURSEL takes as no selection. Setting it by message sends no
    // LBN_SELCHANGE, so the tag field is not overwritten.
    int selected = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const TagRow& tag : ReadTags(g_host.setup->tagLink))
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ListLine(tag).c_str()));
    ::SendMessageA(list, LB_SETCURSEL, selected, 0);
}

std::string TagReport(const std::string& name) {
    for (const TagRow& tag : ReadTags(g_host.setup->tagLink))
        if (tag.name == name)
            return name + " holds " + ValueText(tag) + ".";
    return "There is no tag " + name + ".";
}

// The call itself, with the window disabled: the library's dialogs have no
// owner, and a second entry call while one is open is not provided for.
std::string Call(int button, const EntryArguments& a) {
    const TolvarExports& e = g_host.setup->exports;
    const char* tag = a.tag.c_str();
    // The export runs while the arguments of this lambda are evaluated, so TagReport reads the tag
    // after the call and shows the value it left.
    auto entry = [&](const char* name, int result) {
        return std::string(name) + " returned " + ResultText(result) + ".\r\n" + TagReport(a.tag);
    };
    switch (button) {
    case IDC_RUN_NUMERIC:
        return entry("NumericEntry",
                     e.NumericEntry(tag, a.low, a.high, a.prompt.c_str(), a.cur.c_str(),
                                    a.min.c_str(), a.max.c_str(), a.entry.c_str(), a.msg1.c_str(),
                                    a.msg2.c_str()));
    case IDC_RUN_NUMERIC_EX:
        return entry("NumericEntryEx",
                     e.NumericEntryEx(tag, a.low, a.high, a.prompt.c_str(), a.cur.c_str(),
                                      a.min.c_str(), a.max.c_str(), a.entry.c_str(), a.msg1.c_str(),
                                      a.msg2.c_str(), a.x, a.y));
    case IDC_RUN_NUMERIC_NOKEY:
        return entry("NumericEntryNoKey",
                     e.NumericEntryNoKey(tag, a.low, a.high, a.prompt.c_str(), a.cur.c_str(),
                                         a.min.c_str(), a.max.c_str(), a.entry.c_str(),
                                         a.msg1.c_str(), a.msg2.c_str()));
    case IDC_RUN_NUMERIC_NOKEY_EX:
        return entry("NumericEntryNoKeyEx",
                     e.NumericEntryNoKeyEx(tag, a.low, a.high, a.prompt.c_str(), a.cur.c_str(),
                                           a.min.c_str(), a.max.c_str(), a.entry.c_str(),
                                           a.msg1.c_str(), a.msg2.c_str(), a.x, a.y));
    case IDC_RUN_ALPHA:
        return entry("AlphaEntryNoKey", e.AlphaEntryNoKey(tag, a.prompt.c_str()));
    case IDC_RUN_ALPHA_EX:
        return entry("AlphaEntryNoKeyEx", e.AlphaEntryNoKeyEx(tag, a.prompt.c_str(), a.x, a.y));
    // Of the buttons HostProc passes on, only IDC_RUN_PASTE_ARGS gets here.
    default: {
        // Room for the name, the longest template and the terminator.
        std::vector<char> text(a.function.size() + 128, '\0');
        // PasteArgs is not told the buffer's size, so the vector must be large enough beforehand.
        DWORD result = e.PasteArgs(a.function.c_str(), text.data());
        return PasteArgsReport(result, text.data());
    }
    }
}

void RunExport(HWND dialog, int button) {
    const HostSetup& setup = *g_host.setup;
    // Saving ahead of the call leaves the arguments on disk even if the export brings the host
    // down.
    if (!setup.argumentsIni.empty())
        SaveArguments(dialog, setup.argumentsIni);
    EntryArguments arguments = ReadArguments(dialog);
    // Set on every run, in both directions, so that clearing the box ends the simulated failure.
    setup.tagLink.SetFailure(TAGLINK_FAIL_NO_SESSION,
                             ::IsDlgButtonChecked(dialog, IDC_NO_SESSION) == BST_CHECKED);
    // Leaves only the entries of the coming call in the log.
    setup.tagLink.ClearCallLog();

    ::EnableWindow(dialog, FALSE);
    std::string report = Call(button, arguments);
    ::EnableWindow(dialog, TRUE);
    ::SetForegroundWindow(dialog);

    // The first call, without a buffer, only measures the log; the second fills it.
    std::vector<char> log(static_cast<size_t>(setup.tagLink.GetCallLog(nullptr, 0)) + 1, '\0');
    setup.tagLink.GetCallLog(log.data(), static_cast<int>(log.size()));
    ::SetDlgItemTextA(dialog, IDC_RESULT, report.c_str());
    ::SetDlgItemTextA(dialog, IDC_CALL_LOG, WithCrLf(log.data()).c_str());
    ShowTags(dialog);
    // Counted last, so whoever sees the new number finds the result, log and tag list already
    // updated.
    ++g_callsCompleted;
}

// Call uses the function pointers unchecked, so the button of a null export has to stay disabled.
void OfferExports(HWND dialog) {
    const TolvarExports& e = g_host.setup->exports;
    const std::pair<int, bool> buttons[] = {
        {IDC_RUN_NUMERIC, e.NumericEntry != nullptr},
        {IDC_RUN_NUMERIC_EX, e.NumericEntryEx != nullptr},
        {IDC_RUN_NUMERIC_NOKEY, e.NumericEntryNoKey != nullptr},
        {IDC_RUN_NUMERIC_NOKEY_EX, e.NumericEntryNoKeyEx != nullptr},
        {IDC_RUN_ALPHA, e.AlphaEntryNoKey != nullptr},
        {IDC_RUN_ALPHA_EX, e.AlphaEntryNoKeyEx != nullptr},
        {IDC_RUN_PASTE_ARGS, e.PasteArgs != nullptr},
    };
    for (const auto& button : buttons)
        ::EnableWindow(::GetDlgItem(dialog, button.first), button.second);
}

void OnInit(HWND dialog) {
    // Name, type and value columns, in dialog units.
    int tabStops[] = {50, 96};
    ::SendDlgItemMessageA(dialog, IDC_TAGS, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(tabStops));
    ::SendDlgItemMessageA(dialog, IDC_CALL_LOG, EM_SETLIMITTEXT, 0, 0);
    // An empty path switches off both loading here and saving in RunExport.
    if (!g_host.setup->argumentsIni.empty())
        LoadArguments(dialog, g_host.setup->argumentsIni);
    OfferExports(dialog);
    ShowTags(dialog);
    // Started last, when the fields, buttons and list are ready. The driver needs its own thread
    // because this one must return to handling the dialog's messages.
    if (g_host.setup->driver)
        g_host.driving =
            std::thread([dialog] { g_host.driverResult = g_host.setup->driver(dialog); });
}

void OnTagPicked(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, IDC_TAGS);
    int index = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    std::vector<TagRow> tags = ReadTags(g_host.setup->tagLink);
    // The index is applied to a fresh reading, so the list has to keep the order of ReadTags. No
    // selection (-1) or an index past the end leaves the tag field alone.
    if (index >= 0 && static_cast<size_t>(index) < tags.size())
        ::SetDlgItemTextA(dialog, IDC_ARG_TAG, tags[static_cast<size_t>(index)].name.c_str());
}

INT_PTR CALLBACK HostProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        // TRUE lets the system give the focus to the dialog's first control.
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_RUN_NUMERIC:
        case IDC_RUN_NUMERIC_EX:
        case IDC_RUN_NUMERIC_NOKEY:
        case IDC_RUN_NUMERIC_NOKEY_EX:
        case IDC_RUN_ALPHA:
        case IDC_RUN_ALPHA_EX:
        case IDC_RUN_PASTE_ARGS:
            if (HIWORD(wParam) == BN_CLICKED)
                RunExport(dialog, LOWORD(wParam));
            return TRUE;
        case IDC_TAGS:
            if (HIWORD(wParam) == LBN_SELCHANGE)
                OnTagPicked(dialog);
            return TRUE;
        }
        // Esc arrives as IDCANCEL, which has no case above, so it does not close the dialog;
        // WM_CLOSE does.
        return FALSE;
    case WM_CLOSE:
        ::EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace

long HostCallsCompleted() {
    return g_callsCompleted;
}

int RunHostDialog(const HostSetup& setup) {
    // Only the address is kept. That is enough because this function returns after both the dialog
    // and the driver have ended.
    g_host.setup = &setup;
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HOST), nullptr, &HostProc,
                      0);
    // There is a thread to join only if a driver was started. The wait lasts until the driver
    // returns, so it must not go on waiting for a dialog that has closed.
    if (g_host.driving.joinable())
        g_host.driving.join();
    // Remains 0 when there was no driver.
    return g_host.driverResult;
}
