/*
 * Runs the main dialog, where the engineer selects an application folder, sees the font and
 * options stored there, changes them and saves. The controls hold the options being edited,
 * m_readOptions holds what the file last gave, and m_logFont with the size and style members holds
 * the font. Unsaved changes are the difference between the first two, or a font picked since the
 * last read. ShowApplication brings a folder's settings to the screen, SaveSettings writes them
 * and reads the options back, and SaveOrDropChanges stands before the steps that would lose edits.
 * m_strAppDir follows the list only after UpdateData(true).
 */
#include "varnel_dlg.h"

#include <commctrl.h>

#include <cstring>
#include <iterator>

#include "about_dlg.h"
#include "code_page_text.h"
#include "core/decimal_text.h"
#include "core/font_setting.h"
#include "core/scaling.h"
#include "data_exchange.h"
#include "entry_code_page.h"
#include "folder_browser.h"
#include "font_dialog.h"
#include "font_keys.h"
#include "listed_applications.h"
#include "module_state.h"
#include "point_font_height.h"
#include "preview_program.h"
#include "resource.h"
#include "settings_format.h"
#include "settings_path.h"
#include "win_app.h"

namespace {

// The profile texts are read into buffers of this size: at most 254 characters.
constexpr int kTextBytes = static_cast<int>(ini::kProfileTextBytes);
// The path buffers of the profile calls: 256 bytes with the terminator.
constexpr size_t kPathBytes = 256;

using ini::kSection;

// The entries of the reading direction list, in the order shown.
const RightToLeftSetting kDirections[] = {RightToLeftSetting::kByCodePage, RightToLeftSetting::kOn,
                                          RightToLeftSetting::kOff};
// In the order of kDirections: the position in the list is the index into both arrays.
const char* const kDirectionNames[] = {"Automatic", "Right to left", "Left to right"};

// The library reads at most this many bytes of each option's value.
constexpr DWORD kOptionTextBytes[kOptionKeyCount] = {64, 64, 16, 16, 16};

// The font the library falls back to, as the operator sees it: the stock
// system font, made the entry font as a stored one would be.
LOGFONTA LibraryFallbackFont() {
    LOGFONTA font{};
    ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
    HDC screen = ::GetDC(nullptr);
    int dotsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    font.lfHeight = PointFontHeight(EntryFontTenths(font.lfHeight), dotsPerInch);
    font.lfWidth = EntryFontWidth(font.lfWidth);
    // The face the system draws it in, which the picker lists.
    if (HFONT made = ::CreateFontIndirectA(&font)) {
        // GetTextFaceA reports on the font selected into the device context, so the new one has to
        // be selected first. The previous font goes back before DeleteObject, since GDI does not
        // delete a font that is still selected.
        HGDIOBJ previous = ::SelectObject(screen, made);
        ::GetTextFaceA(screen, sizeof font.lfFaceName, font.lfFaceName);
        ::SelectObject(screen, previous);
        ::DeleteObject(made);
    }
    ::ReleaseDC(nullptr, screen);
    // If the font could not be made, the face name is still the stock font's own.
    return font;
}

// The library takes a code page when the choice is credited to the key itself and not to another
// source, so the character set passed here is only a neutral one.
bool LibraryTakesCodePage(unsigned codePage) {
    return ChooseEntryCodePage(codePage, DEFAULT_CHARSET).source == CodePageSource::kCodePageKey;
}

// An ASCII name of ours for a list.
void AddListEntry(HWND list, const char* name, LPARAM data) {
    // Widening character by character is right for ASCII only; a name beyond 47 characters would
    // be cut.
    wchar_t wide[48];
    size_t i = 0;
    for (; name[i] && i + 1 < std::size(wide); ++i)
        wide[i] = static_cast<wchar_t>(name[i]);
    wide[i] = L'\0';
    // The data goes to the index the list returns, which is where the entry really landed.
    LRESULT index = ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide));
    ::SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

bool IsChecked(HWND dialog, int id) {
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

} // namespace

CVarnelDlg::CVarnelDlg(CWnd* parent) : CDialog(IDD_VARNEL_DIALOG, parent) {
    m_hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    // A failure is only recorded here, as a constructor returns nothing; InitInstance asks
    // HasFailed before it opens the dialog.
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS") ||
        !m_btnHelp.LoadBitmaps("HELPUP", "HELPDOWN", "HELPFOCUS"))
        Fail();
}

const MessageMap* CVarnelDlg::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        OnMessage<&CVarnelDlg::OnSysCommand>(WM_SYSCOMMAND),
        OnMessage<&CVarnelDlg::OnPaint>(WM_PAINT),
        OnMessage<&CVarnelDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnNotify<&CVarnelDlg::OnSelectFont>(BN_CLICKED, IDC_SELECT_FONT),
        OnNotify<&CVarnelDlg::OnHelpButton>(BN_CLICKED, IDHELP),
        OnNotify<&CVarnelDlg::OnSelchangeAppList>(CBN_SELCHANGE, IDC_APP_LIST),
        OnNotify<&CVarnelDlg::OnApply>(BN_CLICKED, IDC_APPLY),
        OnNotify<&CVarnelDlg::OnBrowse>(BN_CLICKED, IDC_BROWSE),
        OnNotify<&CVarnelDlg::OnPreview>(BN_CLICKED, IDC_PREVIEW),
        OnNotify<&CVarnelDlg::OnOptionChanged>(BN_CLICKED, IDC_FIT_TO_SCREEN),
        OnNotify<&CVarnelDlg::OnOptionChanged>(BN_CLICKED, IDC_FIT_TEXTS),
        OnNotify<&CVarnelDlg::OnOptionChanged>(CBN_SELCHANGE, IDC_CODE_PAGE),
        OnNotify<&CVarnelDlg::OnOptionChanged>(CBN_SELCHANGE, IDC_DIRECTION),
        OnNotify<&CVarnelDlg::OnOptionChanged>(BN_CLICKED, IDC_MIRROR_LAYOUT),
    };
    // Both the map and its entries are static, because the map keeps being used through the
    // pointer returned. The base class's map is chained in for messages not listed here.
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}

void CVarnelDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_APP_LIST, m_comboApp);
    DDX_Control(dx, IDC_FONT_STYLE, m_editStyle);
    DDX_Control(dx, IDC_FONT_SIZE, m_editSize);
    DDX_Control(dx, IDC_FONT_NAME, m_editFont);
    DDX_Text(dx, IDC_FONT_NAME, m_strFont);
    DDX_Text(dx, IDC_FONT_STYLE, m_strStyle);
    DDX_Text(dx, IDC_FONT_SIZE, m_strSize);
    DDX_CBString(dx, IDC_APP_LIST, m_strAppDir);
}

bool CVarnelDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The resources' own UTF-16, so that the German text shows right whatever
    // the system's code page.
    if (HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        wchar_t about[kTextBytes] = L"";
        ::LoadStringW(AfxGetResourceHandle(), IDS_ABOUTBOX, about, kTextBytes);
        // An empty text means the string was not loaded; then no separator is added either.
        if (about[0]) {
            ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_btnOK.BindToDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.BindToDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    m_btnHelp.BindToDlgItem(IDHELP, this);
    m_btnHelp.SizeToContent();

    // The order matters: ShowApplication reads the folder selected by FillAppList and selects
    // entries in the lists that FillOptionLists fills.
    FillOptionLists();
    FillAppList();
    ShowApplication();
    // The button stays disabled for the dialog's life, as EnableControls does not touch it, so
    // OnPreview is not reached by a click with an empty path.
    if (!FindPreviewProgram(m_szPreview)) {
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PREVIEW), FALSE);
        AttachPreviewTip();
    }
    return true;
}

// ShowOptions and ChosenOptions use table positions as list positions, so both lists have to keep
// the order in which they are filled here and must not be sorted.
void CVarnelDlg::FillOptionLists() {
    HWND codePages = ::GetDlgItem(m_hWnd, IDC_CODE_PAGE);
    for (size_t i = 0; i < kNamedCodePageCount; ++i)
        AddListEntry(codePages, kNamedCodePages[i].name,
                     static_cast<LPARAM>(kNamedCodePages[i].codePage));
    HWND directions = ::GetDlgItem(m_hWnd, IDC_DIRECTION);
    for (const char* name : kDirectionNames)
        AddListEntry(directions, name, 0);
}

// A disabled button takes no mouse input, so the tip watches its place in
// the dialog.
void CVarnelDlg::AttachPreviewTip() {
    ::InitCommonControls();
    // The dialog owns the tip window, so the system destroys it together with the dialog.
    HWND tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 0, 0, 0, 0, m_hWnd, nullptr, AfxGetResourceHandle(), nullptr);
    TOOLINFOW tool{};
    // The size without the field later added at the structure's end; older releases of the common
    // controls refuse a larger one, and the tip would not be added.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // Without TTF_IDISHWND the tool is the rectangle below and uId is a plain number. TTF_SUBCLASS
    // lets the tip see the dialog's mouse messages without any relaying here.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = m_hWnd;
    tool.uId = IDC_PREVIEW;
    // The rectangle comes in screen coordinates and is mapped as two points into the dialog's
    // client area, which the tip expects.
    HWND button = ::GetDlgItem(m_hWnd, IDC_PREVIEW);
    ::GetWindowRect(button, &tool.rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tool.rect), 2);
    tool.lpszText = const_cast<wchar_t*>(
        L"No TolvarPreview.exe in Varnel's folder or in its Preview subfolder");
    ::SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool CVarnelDlg::OnSysCommand(WPARAM command, LPARAM, INT_PTR& result) {
    // The mask drops the low bits before the comparison: 0x0013 becomes 0x0010, the About item.
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal();
    result = TRUE;
    return true;
}

bool CVarnelDlg::OnPaint(WPARAM, LPARAM, INT_PTR& result) {
    // Only a minimised window is painted here, with the icon in its middle.
    if (!::IsIconic(m_hWnd))
        return false;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // Centres the icon, an odd remainder rounded up: a width of 41 and an icon of 32 give (41 - 32
    // + 1) / 2 = 5.
    int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
    ::EndPaint(m_hWnd, &paint);
    result = TRUE;
    return true;
}

bool CVarnelDlg::OnQueryDragIcon(WPARAM, LPARAM, INT_PTR& result) {
    // A dialog procedure hands this message's value back directly.
    result = reinterpret_cast<INT_PTR>(m_hIcon);
    return true;
}

void CVarnelDlg::OnHelpButton() {
    AfxGetApp()->WinHelp(1, HELP_CONTEXT);
}

// Also the callback of ReadListedApplications: returning false ends the reading of the list at
// this entry, with the failure already recorded.
bool CVarnelDlg::AddToAppList(const char* directory) {
    CWideText text;
    if (!DecodeText(CP_ACP, directory, std::strlen(directory), text)) {
        Fail();
        return false;
    }
    m_comboApp.AddString(text.GetString());
    return true;
}

// A directory that is not in the list is no failure: the result is true and found is false. found
// is set only when the result is true.
bool CVarnelDlg::SelectInAppList(const char* directory, bool& found) {
    CWideText text;
    if (!DecodeText(CP_ACP, directory, std::strlen(directory), text)) {
        Fail();
        return false;
    }
    found = m_comboApp.SelectString(-1, text.GetString()) != CB_ERR;
    return true;
}

void CVarnelDlg::FillAppList() {
    if (!ReadListedApplications([this](const char* directory) { return AddToAppList(directory); }))
        return;

    char current[kTextBytes] = "";
    ::GetProfileStringA(ini::kHostSection, ini::kApplicationDirectoryKey, "", current,
                        sizeof current);
    if (current[0]) {
        bool found;
        if (!SelectInAppList(current, found))
            return;
        // A current application that the list file does not name gets an entry of its own, which
        // has to exist before it can be selected.
        if (!found && (!AddToAppList(current) || !SelectInAppList(current, found)))
            return;
    }
    UpdateData(false);
}

// Loads what the selected folder's settings file holds: the font summary, the single font keys and
// the options. Returns the length of the stored face name, 0 when there is none.
int CVarnelDlg::ReadCurrentFont() {
    UpdateData(true);
    // A settings path that does not fit reads like a missing file.
    char path[kPathBytes];
    bool fits = ini::PathInDirectory(m_strAppDir, ini::kFileName, path);
    // Empties text first, so that the caller finds a terminated text even when no file is read.
    auto readText = [&](const char* key, char* text, DWORD size) -> int {
        text[0] = '\0';
        return fits ? static_cast<int>(
                          ::GetPrivateProfileStringA(kSection, key, "", text, size, path))
                    : 0;
    };

    char setting[kTextBytes];
    readText(ini::kFontSettingKey, setting, sizeof setting);
    FontSettingItems items = ParseFontSetting(setting, LeadBytesOf(CP_ACP));
    if (items.faceName)
        std::memcpy(m_szFaceName, items.faceName->text, sizeof m_szFaceName);
    if (items.pointSize)
        m_nPointSize = *items.pointSize;
    // The order in which FontSettingItems holds its flags.
    int* flags[] = {&m_bStrikeOut, &m_bUnderline, &m_bBold, &m_bItalic};
    for (size_t i = 0; i < std::size(flags); ++i)
        if (items.flags[i])
            *flags[i] = *items.flags[i];

    // Cleared so that nothing of the previous application's font is left; below, a missing key
    // gives 0.
    m_logFont = LOGFONTA{};
    for (const ini::FontKey& key : ini::kFontKeys)
        key.Set(m_logFont,
                fits ? static_cast<int>(::GetPrivateProfileIntA(kSection, key.Name(), 0, path))
                     : 0);
    int length = readText(ini::kFaceNameKey, m_logFont.lfFaceName, sizeof m_logFont.lfFaceName);
    // The face name alone decides whether settings count as found. Without it the font fields stay
    // empty, whatever the other keys hold.
    m_bSettingsFound = m_logFont.lfFaceName[0] ? 1 : 0;
    // Has to follow the font keys: it ends in EnableControls, which uses the character set in
    // m_logFont.
    ReadOptions(fits ? path : nullptr);
    return length;
}

// A null path stands for a file that holds nothing, and all options then read as their defaults.
void CVarnelDlg::ReadOptions(const char* path) {
    char texts[kOptionKeyCount][64];
    StoredOptions stored;
    for (size_t i = 0; i < kOptionKeyCount; ++i) {
        texts[i][0] = '\0';
        if (path)
            ::GetPrivateProfileStringA(kSection, OptionKeyName(static_cast<OptionKey>(i)), "",
                                       texts[i], kOptionTextBytes[i], path);
        // stored only points into texts, so both have to live until the note is made.
        stored.texts[i] = texts[i];
    }
    // The leading :: picks the free function, which this method's own name would otherwise hide.
    OptionsReading reading = ::ReadOptions(stored, &LibraryTakesCodePage);
    // This and the next line come before ShowOptions, because EnableControls compares the controls
    // with m_readOptions and looks at m_bPickUnsaved to decide about the Apply button.
    m_readOptions = reading.options;
    m_bPickUnsaved = false;
    ShowOptions(m_readOptions);

    char note[320];
    IgnoredValuesNote(note, sizeof note, reading, stored);
    // The note is set even when it is empty, which removes the one of the application shown
    // before.
    CWideText text;
    if (!DecodeText(CP_ACP, note, std::strlen(note), text)) {
        Fail();
        return;
    }
    ::SetDlgItemTextW(m_hWnd, IDC_IGNORED_NOTE, text.GetString());
}

void CVarnelDlg::ShowOptions(const Options& options) {
    ::CheckDlgButton(m_hWnd, IDC_FIT_TO_SCREEN, options.fitToScreen ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_FIT_TEXTS, options.fitTexts ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_MIRROR_LAYOUT, options.mirrorLayout ? BST_CHECKED : BST_UNCHECKED);
    HWND codePages = ::GetDlgItem(m_hWnd, IDC_CODE_PAGE);
    // A code page the library takes but the list does not name gets an entry
    // of its own while it is shown.
    while (::SendMessageW(codePages, CB_GETCOUNT, 0, 0) > static_cast<LRESULT>(kNamedCodePageCount))
        ::SendMessageW(codePages, CB_DELETESTRING, kNamedCodePageCount, 0);
    // Serves as index into the table and into the list alike.
    size_t shown = 0;
    while (shown < kNamedCodePageCount && kNamedCodePages[shown].codePage != options.codePage)
        ++shown;
    // The extra entry lands behind the named ones, at the index that shown already holds: with 26
    // named entries, code page 437 becomes "Code page 437" at index 26.
    if (shown == kNamedCodePageCount) {
        // Ten characters of text, at most eleven of a number and the terminator make 22.
        char name[24] = "Code page ";
        char digits[kDecimalChars];
        FormatDecimal(static_cast<int>(options.codePage), digits);
        std::strcat(name, digits);
        AddListEntry(codePages, name, static_cast<LPARAM>(options.codePage));
    }
    ::SendMessageW(codePages, CB_SETCURSEL, shown, 0);
    // The search has no end test, so kDirections has to hold every value that rightToLeft can
    // take.
    size_t direction = 0;
    while (kDirections[direction] != options.rightToLeft)
        ++direction;
    ::SendDlgItemMessageW(m_hWnd, IDC_DIRECTION, CB_SETCURSEL, direction, 0);
    // Setting a check mark or a selection from code sends no click or selection notification, so
    // OnOptionChanged does not run by itself.
    EnableControls();
}

Options CVarnelDlg::ChosenOptions() const {
    Options options;
    options.fitToScreen = IsChecked(m_hWnd, IDC_FIT_TO_SCREEN);
    options.fitTexts = IsChecked(m_hWnd, IDC_FIT_TEXTS);
    options.mirrorLayout = IsChecked(m_hWnd, IDC_MIRROR_LAYOUT);
    HWND codePages = ::GetDlgItem(m_hWnd, IDC_CODE_PAGE);
    LRESULT codePage = ::SendMessageW(codePages, CB_GETCURSEL, 0, 0);
    // Taken from the entry's data and not from the table, so that the extra entry of an unnamed
    // code page works too.
    options.codePage =
        codePage == CB_ERR
            ? 0
            : static_cast<unsigned>(::SendMessageW(codePages, CB_GETITEMDATA, codePage, 0));
    LRESULT direction = ::SendDlgItemMessageW(m_hWnd, IDC_DIRECTION, CB_GETCURSEL, 0, 0);
    options.rightToLeft =
        direction == CB_ERR ? RightToLeftSetting::kByCodePage : kDirections[direction];
    return options;
}

bool CVarnelDlg::HasUnsavedChanges() const {
    Options chosen = ChosenOptions();
    // A picked font counts as a change even when it equals the stored one.
    bool changed = m_bPickUnsaved;
    for (size_t i = 0; i < kOptionKeyCount; ++i)
        changed = changed || !SameOption(chosen, m_readOptions, static_cast<OptionKey>(i));
    return changed;
}

void CVarnelDlg::EnableControls() {
    Options chosen = ChosenOptions();
    // As the library decides it for the font shown or picked.
    UINT codePage = EntryCodePage(chosen.codePage, m_logFont.lfCharSet);
    // CP_ACP only stands for the system's code page, so its real number is put in before the
    // direction is decided. Where the text does not run right to left the mirror box is disabled
    // but keeps its check mark, which ChosenOptions still reads.
    bool rightToLeft =
        DecideTextDirection(chosen.rightToLeft, false, codePage == CP_ACP ? ::GetACP() : codePage)
            .rightToLeft;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MIRROR_LAYOUT), rightToLeft);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_APPLY), HasUnsavedChanges());
}

void CVarnelDlg::OnOptionChanged() {
    EnableControls();
}

void CVarnelDlg::ShowCurrentFont() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    // A size of 0 means that none is known and leaves the field empty instead of showing "0".
    char size[kDecimalChars] = "";
    if (m_nPointSize)
        FormatDecimal(m_nPointSize, size);
    char style[kStyleTextBytes];
    StyleText(style, m_bStrikeOut, m_bUnderline, m_bBold, m_bItalic);
    if (!m_strFont.Set(m_szFaceName) || !m_strSize.Set(size) || !m_strStyle.Set(style)) {
        Fail();
        return;
    }
    UpdateData(false);
}

void CVarnelDlg::EmptyFontFields() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    UpdateData(false);
}

void CVarnelDlg::ShowApplication() {
    ReadCurrentFont();
    if (m_bSettingsFound)
        ShowCurrentFont();
    else
        EmptyFontFields();
    // From here on the controls belong to this entry; OnSelchangeAppList returns to it when it has
    // to ask about changes.
    m_nShownApp = m_comboApp.GetCurSel();
}

void CVarnelDlg::OnSelchangeAppList() {
    int chosen = m_comboApp.GetCurSel();
    if (HasUnsavedChanges()) {
        // Choosing the shown application again must not read its file again, as that would drop
        // the changes.
        if (chosen == m_nShownApp)
            return;
        // Asked, and saved, with the shown application selected.
        m_comboApp.SetCurSel(m_nShownApp);
        // After a cancel or a failed save the old entry stays selected, in step with the fields.
        if (!SaveOrDropChanges())
            return;
        m_comboApp.SetCurSel(chosen);
    }
    ShowApplication();
}

// true tells the caller to go on: there was nothing to save, the changes were saved, or they were
// dropped.
bool CVarnelDlg::SaveOrDropChanges() {
    // With no application shown the changes belong to no file.
    if (m_nShownApp == CB_ERR || !HasUnsavedChanges())
        return true;
    UpdateData(true);
    char question[320] = "Save the changes to ";
    ::lstrcpynA(question + std::strlen(question), m_strAppDir,
                static_cast<int>(sizeof question - std::strlen(question) - 1));
    // The copy above leaves one byte for this: 20 characters of text, at most 298 of the path, the
    // question mark and the terminator make 320.
    std::strcat(question, "?");
    int answer = ::MessageBoxA(m_hWnd, question, "Varnel", MB_YESNOCANCEL | MB_ICONQUESTION);
    // Dropping means reading the file again, which resets the controls and m_bPickUnsaved.
    if (answer == IDNO)
        ShowApplication();
    return answer == IDNO || (answer == IDYES && SaveSettings());
}

void CVarnelDlg::OnApply() {
    SaveSettings();
}

void CVarnelDlg::OnBrowse() {
    UpdateData(true);
    wchar_t folder[MAX_PATH];
    if (!BrowseForFolder(m_hWnd, m_strAppDir, folder))
        return;
    // The tool's paths are texts of the system's code page.
    CString text;
    // The encoded text serves only as a test: a folder that the code page cannot hold is refused,
    // since the settings are read and written through 8-bit paths. The list gets the UTF-16 form.
    TextResult held = EncodeText(CP_ACP, folder, std::wcslen(folder), text);
    if (held != TextResult::kDone) {
        if (held == TextResult::kNoMemory)
            Fail();
        else
            ShowWarning("Path not found!");
        return;
    }
    // Asked only once the folder is usable, and before the selection moves, because saving writes
    // to the selected application.
    if (!SaveOrDropChanges())
        return;
    // Compares whole entries without regard to case, so a folder already listed is not added
    // twice.
    int index = m_comboApp.FindStringExact(-1, folder);
    if (index == CB_ERR)
        index = m_comboApp.AddString(folder);
    // Both list errors, CB_ERR and CB_ERRSPACE, are negative.
    if (index < 0) {
        Fail();
        return;
    }
    m_comboApp.SetCurSel(index);
    ShowApplication();
}

void CVarnelDlg::OnPreview() {
    UpdateData(true);
    if (m_strAppDir.IsEmpty()) {
        ShowWarning("Select an application first!");
        return;
    }
    // The preview is given only the folder and knows nothing of choices still in the controls, so
    // these are settled first.
    if (!SaveOrDropChanges())
        return;
    if (!StartPreview(m_szPreview, m_strAppDir))
        ShowWarning("TolvarPreview.exe could not be started!");
}

void CVarnelDlg::OnSelectFont() {
    // Nothing stored: the operator sees the library's fallback, so the picker
    // starts there.
    if (!m_bSettingsFound && !m_bFontPicked)
        m_logFont = LibraryFallbackFont();
    CFontDialog picker(&m_logFont, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, this);
    m_bFontPicked = 0;
    m_bStrikeOut = m_bUnderline = m_bBold = m_bItalic = 0;
    if (picker.DoModal() != IDOK)
        return;
    m_bFontPicked = 1;
    picker.GetCurrentFont(&m_logFont);
    ::lstrcpynA(m_szFaceName, m_logFont.lfFaceName, sizeof m_szFaceName);
    // The picker counts in tenths of a point and the summary in whole points: 120 gives 12, and
    // 105 gives 10.
    m_nPointSize = picker.GetSize() / 10;
    m_bStrikeOut = m_logFont.lfStrikeOut ? 1 : 0;
    m_bUnderline = m_logFont.lfUnderline ? 1 : 0;
    // Only a weight of exactly FW_BOLD sets the flag; m_logFont keeps the weight itself.
    m_bBold = m_logFont.lfWeight == FW_BOLD ? 1 : 0;
    m_bItalic = m_logFont.lfItalic ? 1 : 0;
    m_bPickUnsaved = true;
    ShowCurrentFont();
    // The new font's character set can change the reading direction, and with it whether the
    // mirror box is enabled; the pick also enables Apply.
    EnableControls();
}

// The dialog stays open when saving fails, so the engineer can correct the choice after the
// warning.
void CVarnelDlg::OnOK() {
    if (SaveSettings())
        CDialog::OnOK();
}

bool CVarnelDlg::SaveSettings() {
    UpdateData(true);
    // Without a selection the path would be the root folder's, where no
    // application looks.
    if (m_strAppDir.IsEmpty()) {
        ShowWarning("Select an application first!");
        return false;
    }
    // All three are empty when the application has no stored face name and no font was picked;
    // options alone are then not saved.
    if (m_strFont.IsEmpty() && m_strSize.IsEmpty() && m_strStyle.IsEmpty()) {
        ShowWarning("Select a font first!");
        return false;
    }
    if (!WriteCurrentFont())
        return false;
    char path[kPathBytes];
    // The result needs no check: WriteCurrentFont has just built the same path successfully.
    ini::PathInDirectory(m_strAppDir, ini::kFileName, path);
    // What was written becomes the new basis for comparison, so Apply is disabled again until the
    // next change.
    ReadOptions(path);
    return true;
}

int CVarnelDlg::WriteCurrentFont() {
    UpdateData(true);
    char path[kPathBytes];
    if (!ini::PathInDirectory(m_strAppDir, ini::kFileName, path)) {
        ShowWarning("Path not found!");
        return 0;
    }
    // Every key is written even after a failure; the error of the last failed
    // write decides what the engineer is told.
    bool failed = false;
    DWORD error = ERROR_SUCCESS;
    // The error code is fetched right after the failed call, before another call can replace it.
    auto write = [&](const char* key, const char* value) {
        if (!::WritePrivateProfileStringA(kSection, key, value, path)) {
            failed = true;
            error = ::GetLastError();
        }
    };
    char setting[kFontSettingBytes];
    FormatFontSetting(setting, m_szFaceName, m_nPointSize, m_bStrikeOut, m_bUnderline, m_bBold,
                      m_bItalic);
    // Arial in 12 points, bold only, is written as "Arial,12,0,0,1,0".
    write(ini::kFontSettingKey, setting);
    for (const ini::FontKey& key : ini::kFontKeys) {
        char value[kDecimalChars];
        FormatDecimal(key.Value(m_logFont), value);
        write(key.Name(), value);
    }
    // The key by which ReadCurrentFont recognises that settings exist.
    write(ini::kFaceNameKey, m_logFont.lfFaceName);
    // Only the options the engineer changed: a value, or no key at its default.
    Options chosen = ChosenOptions();
    for (size_t i = 0; i < kOptionKeyCount; ++i) {
        auto key = static_cast<OptionKey>(i);
        // An ignored value reads as the default, so its text stays in the file until the engineer
        // changes that option.
        if (SameOption(chosen, m_readOptions, key))
            continue;
        // value may point into this buffer, so it has to live until the write.
        char digits[12];
        const char* name = OptionKeyName(key);
        if (const char* value = OptionValue(chosen, key, digits)) {
            write(name, value);
            continue;
        }
        // Every copy of a duplicated key goes, or the next would be read.
        auto present = [&] {
            // The default text comes back only when the key is missing. An empty value differs
            // from it, and a long one cut to three characters does so too.
            char probe[4] = "";
            ::GetPrivateProfileStringA(kSection, name, "\x01", probe, sizeof probe, path);
            return std::strcmp(probe, "\x01") != 0;
        };
        // Writing a null value deletes one key. The limit also ends the loop when the file cannot
        // be changed and the key stays present.
        for (int copies = 0; copies < 16 && present(); ++copies)
            write(name, nullptr);
    }
    if (!failed)
        return 1;
    ShowWarning(error == ERROR_PATH_NOT_FOUND ? "Path not found!" : "TOLVAR.INI-File not saved!");
    return 0;
}

void CVarnelDlg::ShowWarning(const char* text) const {
    ::MessageBoxA(m_hWnd, text, "Varnel", MB_OK | MB_ICONEXCLAMATION);
}
