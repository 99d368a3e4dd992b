/*
 * Gathers a folder, a screen size and a set of texts from the window's fields, has RunPreview show
 * the dialogs with them and prints the resulting report. The buttons all end in Show, which reads
 * the fields, puts up a PanelWindow for the length of the run and finishes with ShowReport; a
 * field it cannot use leads to ShowProblem instead. The text fields are filled by the program
 * unless the last item of the texts list is chosen. m_report carries the outcome from a run to the
 * report field.
 */
#include "preview_dlg.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "application_list.h"
#include "code_page_text.h"
#include "preview_run.h"
#include "resource.h"
#include "window_text.h"

namespace {

// The handlers of the single buttons pick their dialog by position, so the order here must match
// theirs.
const DialogKind kAllDialogs[] = {DialogKind::kString, DialogKind::kNumeric, DialogKind::kKeypad,
                                  DialogKind::kMessage};

// Sizes of desktops, then of common panels.
const char* const kScreens[] = {"640x480", "800x600", "1024x768", "1280x800", "1920x1080",
                                "320x240", "480x272", "800x480",  "1024x600"};

// The list of texts: the application's samples, each set, the engineer's own.
constexpr int kFollowApplication = 0;
// Each field holds this many UTF-16 units, so that its UTF-8 fits PreviewTexts.
constexpr int kFieldChars = 300;
// One UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for its two units.
// 300 units therefore need at most 900 bytes, and the strict comparison leaves room for the
// terminator.
static_assert(kFieldChars * 3 < kPreviewTextBytes, "a field's text in UTF-8");

// Room for every line of the report with CR LF after each.
constexpr size_t kReportBytes =
    (kDialogKinds + 6 + kMaxIgnoredKeys + kMaxReportWarnings) * (kReportLineBytes + 24);

size_t SampleSetCount() {
    size_t count;
    SampleTextSets(count);
    return count;
}

// Item 0 follows the application and the sample sets come next, so with 5 sets they are items 1 to
// 5 and the own texts are item 6.
int OwnTextsItem() {
    return static_cast<int>(SampleSetCount()) + 1;
}

// Text that cannot be decoded adds no item. The texts list is read by position, which holds only
// when each of its names has been added.
void AddItem(HWND combo, const char* text, UINT codePage = CP_ACP) {
    CWideText wide;
    if (DecodeText(codePage, text, std::strlen(text), wide))
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.GetString()));
}

struct ReportText {
    char text[kReportBytes];
    size_t used;
};

// snprintf returns the length the line would have needed, so used can pass the end when a line is
// cut. It is then set back to the terminator, and later lines find one byte of room and add
// nothing.
void AddReportLine(const char* line, void* context) {
    auto& report = *static_cast<ReportText*>(context);
    int wrote =
        std::snprintf(report.text + report.used, sizeof report.text - report.used, "%s\r\n", line);
    if (wrote > 0)
        report.used += static_cast<size_t>(wrote);
    if (report.used >= sizeof report.text)
        report.used = sizeof report.text - 1;
}

} // namespace

CPreviewDlg::CPreviewDlg(const PreviewLibrary& library, const PreviewArguments& arguments)
    : CDialog(IDD_PREVIEW, nullptr), m_library(library), m_arguments(arguments) {}

const MessageMap* CPreviewDlg::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        OnNotify<&CPreviewDlg::OnShowString>(BN_CLICKED, IDC_SHOW_STRING),
        OnNotify<&CPreviewDlg::OnShowNumeric>(BN_CLICKED, IDC_SHOW_NUMERIC),
        OnNotify<&CPreviewDlg::OnShowKeypad>(BN_CLICKED, IDC_SHOW_KEYPAD),
        OnNotify<&CPreviewDlg::OnShowMessage>(BN_CLICKED, IDC_SHOW_MESSAGE),
        OnNotify<&CPreviewDlg::OnCheckAll>(BN_CLICKED, IDC_CHECK_ALL),
        OnNotify<&CPreviewDlg::OnTextsChanged>(CBN_SELCHANGE, IDC_TEXTS),
        OnNotify<&CPreviewDlg::OnAppChanged>(CBN_SELCHANGE, IDC_APP),
    };
    // Messages without an entry here go on to the base class's map.
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}

bool CPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillApplicationList(::GetDlgItem(m_hWnd, IDC_APP), m_arguments.app);

    HDC screen = ::GetDC(nullptr);
    m_thisScreen = {::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, VERTRES)};
    ::ReleaseDC(nullptr, screen);
    HWND screens = ::GetDlgItem(m_hWnd, IDC_SCREEN);
    char thisScreen[64];
    std::snprintf(thisScreen, sizeof thisScreen, "this screen, %dx%d", m_thisScreen.width,
                  m_thisScreen.height);
    // This must stay the first item: ReadScreen recognises the station's own screen by comparing
    // with item 0.
    AddItem(screens, thisScreen);
    for (const char* size : kScreens)
        AddItem(screens, size);
    ::SendMessageW(screens, CB_SETCURSEL, 0, 0);
    if (m_arguments.screenCount) {
        char given[32];
        std::snprintf(given, sizeof given, "%dx%d", m_arguments.screens[0].width,
                      m_arguments.screens[0].height);
        // Written after the selection was set, as selecting an item replaces the text of the edit
        // field. Only the first screen of the arguments is used here.
        SetWindowTextIfChanged(screens, CP_ACP, given);
    }

    HWND texts = ::GetDlgItem(m_hWnd, IDC_TEXTS);
    AddItem(texts, "in the application's code page");
    size_t count;
    const SampleTexts* sets = SampleTextSets(count);
    for (size_t i = 0; i < count; ++i)
        AddItem(texts, sets[i].name, CP_UTF8);
    AddItem(texts, "own texts");
    ::SendMessageW(texts, CB_SETCURSEL, kFollowApplication, 0);
    for (int field = 0; field < kTextFields; ++field)
        ::SendDlgItemMessageW(m_hWnd, IDC_PROMPT + field, EM_LIMITTEXT, kFieldChars, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the fields are filled and locked by a direct call.
    OnTextsChanged();
    return true;
}

void CPreviewDlg::OnShowString() {
    Show(&kAllDialogs[0], 1, false);
}

void CPreviewDlg::OnShowNumeric() {
    Show(&kAllDialogs[1], 1, false);
}

void CPreviewDlg::OnShowKeypad() {
    Show(&kAllDialogs[2], 1, false);
}

void CPreviewDlg::OnShowMessage() {
    Show(&kAllDialogs[3], 1, false);
}

void CPreviewDlg::OnCheckAll() {
    Show(kAllDialogs, std::size(kAllDialogs), true);
}

void CPreviewDlg::OnTextsChanged() {
    int item = static_cast<int>(::SendDlgItemMessageW(m_hWnd, IDC_TEXTS, CB_GETCURSEL, 0, 0));
    bool own = item == OwnTextsItem();
    for (int field = 0; field < kTextFields; ++field)
        ::SendDlgItemMessageW(m_hWnd, IDC_PROMPT + field, EM_SETREADONLY, own ? FALSE : TRUE, 0);
    // The texts shown last stay in the fields as a start for the engineer's own.
    if (own)
        return;
    if (item > kFollowApplication) {
        size_t count;
        // Item 1 is set 0, because the first item is not a set.
        ShowTexts(SampleTextSets(count)[item - 1]);
        return;
    }
    CString folder;
    if (ReadFolder(false, folder))
        FollowApplication(folder);
}

void CPreviewDlg::OnAppChanged() {
    // The selection is made; the combo box's own text follows later.
    CString folder;
    if (ReadFolder(true, folder))
        FollowApplication(folder);
}

// Does nothing unless the list stands at its first item, so callers need not check whether a
// chosen set or typed texts would be overwritten.
void CPreviewDlg::FollowApplication(const char* folder) {
    if (::SendDlgItemMessageW(m_hWnd, IDC_TEXTS, CB_GETCURSEL, 0, 0) == kFollowApplication)
        ShowTexts(SamplesForApplication(folder));
}

void CPreviewDlg::ShowTexts(const SampleTexts& samples) {
    for (int field = 0; field < kTextFields; ++field)
        SetWindowTextIfChanged(::GetDlgItem(m_hWnd, IDC_PROMPT + field), CP_UTF8,
                               samples.texts[field]);
}

// A field that cannot be read becomes an empty text, so nothing from an earlier run is left in
// m_texts.
void CPreviewDlg::ReadTexts() {
    for (int field = 0; field < kTextFields; ++field) {
        CString text;
        char* utf8 = m_texts.texts[field];
        if (GetWindowTextIn(::GetDlgItem(m_hWnd, IDC_PROMPT + field), CP_UTF8, text) ==
            TextResult::kDone)
            std::snprintf(utf8, kPreviewTextBytes, "%s", text.GetString());
        else
            utf8[0] = '\0';
    }
}

// With fromSelection the name comes from the list's entry, since the edit field still shows the
// previous one during CBN_SELCHANGE. No selection gives CB_ERR, which is negative and ends in
// false.
bool CPreviewDlg::ReadFolder(bool fromSelection, CString& folder) const {
    HWND combo = ::GetDlgItem(m_hWnd, IDC_APP);
    if (!fromSelection)
        return GetWindowTextIn(combo, CP_ACP, folder) == TextResult::kDone;
    LRESULT item = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
    LRESULT length = item == CB_ERR ? CB_ERR : ::SendMessageW(combo, CB_GETLBTEXTLEN, item, 0);
    CWideText entry;
    if (length < 0 || !entry.Resize(static_cast<size_t>(length)))
        return false;
    ::SendMessageW(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(entry.Data()));
    return EncodeText(CP_ACP, entry.GetString(), entry.GetLength(), folder) == TextResult::kDone;
}

// The whole text is compared with item 0 before it is parsed. Typing the station's size by hand,
// say 1920x1080, gives the same screen but leaves thisStation false.
bool CPreviewDlg::ReadScreen(ScreenSize& screen, bool& thisStation) const {
    thisStation = false;
    HWND combo = ::GetDlgItem(m_hWnd, IDC_SCREEN);
    CString text;
    if (GetWindowTextIn(combo, CP_ACP, text) != TextResult::kDone)
        return false;
    CWideText first;
    LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, 0, 0);
    if (length > 0 && first.Resize(static_cast<size_t>(length))) {
        ::SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first.Data()));
        CString thisScreen;
        if (EncodeText(CP_ACP, first.GetString(), first.GetLength(), thisScreen) ==
                TextResult::kDone &&
            std::strcmp(thisScreen, text) == 0) {
            screen = m_thisScreen;
            thisStation = true;
            return true;
        }
    }
    return ParseScreenSize(text, screen);
}

void CPreviewDlg::Show(const DialogKind* kinds, size_t count, bool close) {
    // A second look while one runs would stack dialogs on the operator's.
    if (m_bRunning)
        return;
    CString folder;
    ScreenSize screen;
    bool thisStation;
    if (!ReadFolder(false, folder)) {
        ShowProblem("the folder's name holds characters that this system's code page cannot "
                    "hold");
        return;
    }
    if (!ReadScreen(screen, thisStation)) {
        CString typed;
        // Read again only for the message; if this fails too, typed stays empty.
        GetWindowTextIn(::GetDlgItem(m_hWnd, IDC_SCREEN), CP_ACP, typed);
        char problem[kReportLineBytes];
        std::snprintf(problem, sizeof problem,
                      "the screen is WIDTHxHEIGHT in pixels, each from 1 to 32767, e.g. 800x600: "
                      "%.200s",
                      typed.GetString());
        ShowProblem(problem);
        return;
    }
    // A folder typed by hand triggers no selection change, so the samples are brought up to date
    // here, before ReadTexts copies the fields.
    FollowApplication(folder);
    ReadTexts();
    // Messages are still handled while the library's dialogs are open, so a click could lead back
    // into Show.
    m_bRunning = true;
    ::EnableWindow(m_hWnd, FALSE);
    {
        // The block ends the panel's life before this window is enabled again. If the panel could
        // not be made, the run goes on without it.
        PanelWindow panel(screen, m_hWnd);
        RunPreview(m_library,
                   {folder, screen, &m_texts, thisStation, m_arguments.dotsPerInch,
                    panel.IsOpen() ? &panel : nullptr},
                   kinds, count, close, m_report);
    }
    ::EnableWindow(m_hWnd, TRUE);
    // The library's dialogs have no owner: as they close, the system may
    // activate another program's window.
    ::SetForegroundWindow(m_hWnd);
    m_bRunning = false;
    ShowReport();
}

// Clears what an earlier run measured, so that the problem does not stand above old results.
void CPreviewDlg::ShowProblem(const char* problem) {
    for (DialogKind kind : kAllDialogs)
        ForgetDialog(m_report, kind);
    m_report.application[0] = m_report.screen[0] = '\0';
    ForgetSettingsLines(m_report);
    std::snprintf(m_report.problem, sizeof m_report.problem, "%s", problem);
    ShowReport();
}

void CPreviewDlg::ShowReport() {
    // Static because the buffer is large for the stack. It is emptied on each call, so a report
    // without lines clears the field.
    static ReportText report;
    report.used = 0;
    report.text[0] = '\0';
    ForEachReportLine(m_report, &AddReportLine, &report);
    SetWindowTextIfChanged(::GetDlgItem(m_hWnd, IDC_REPORT), CP_ACP, report.text);
}
