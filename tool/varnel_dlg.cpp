/*
 * Runs the dialog that lists application directories, shows the font settings of the selected one
 * and writes them back on OK. A selection goes through ReadCurrentFont, which loads the settings
 * file into the members, and then to ShowCurrentFont or EmptyFontFields. The font is held twice:
 * m_logFont for the single keys, and face name, points and flags for the summary; WriteCurrentFont
 * saves both. UpdateData(true) moves the controls' contents into the string members and
 * UpdateData(false) moves them back, so strings are filled before the one and read after the
 * other.
 */
#include "varnel_dlg.h"

#include <cstring>
#include <iterator>

#include "about_dlg.h"
#include "code_page_text.h"
#include "core/decimal_text.h"
#include "core/font_setting.h"
#include "data_exchange.h"
#include "font_dialog.h"
#include "font_keys.h"
#include "listed_applications.h"
#include "module_state.h"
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

} // namespace

// The images are loaded here and not in OnInitDialog, so that the application can ask HasFailed
// before it opens the dialog.
CVarnelDlg::CVarnelDlg(CWnd* parent) : CDialog(IDD_VARNEL_DIALOG, parent) {
    m_hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS") ||
        !m_btnHelp.LoadBitmaps("HELPUP", "HELPDOWN", "HELPFOCUS"))
        Fail();
}

const MessageMap* CVarnelDlg::GetMessageMap() const {
    // Entries and map are static because the caller keeps only a pointer to the map, which in turn
    // points to the entries.
    static const MessageMapEntry entries[] = {
        OnMessage(WM_SYSCOMMAND, &CVarnelDlg::OnSysCommand),
        OnMessage(WM_PAINT, &CVarnelDlg::OnPaint),
        OnMessage(WM_QUERYDRAGICON, &CVarnelDlg::OnQueryDragIcon),
        OnNotify(BN_CLICKED, IDC_SELECT_FONT, &CVarnelDlg::OnSelectFont),
        OnNotify(BN_CLICKED, IDHELP, &CVarnelDlg::OnHelpButton),
        OnNotify(CBN_SELCHANGE, IDC_APP_LIST, &CVarnelDlg::OnSelchangeAppList),
    };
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
    // The text of a list entry is the application's directory itself; the settings path is built
    // from it.
    DDX_CBString(dx, IDC_APP_LIST, m_strAppDir);
}

bool CVarnelDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The resources' own UTF-16, so that the German text shows right whatever
    // the system's code page.
    if (HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        wchar_t about[kTextBytes] = L"";
        ::LoadStringW(AfxGetResourceHandle(), IDS_ABOUTBOX, about, kTextBytes);
        // When the text cannot be loaded, the separator is left out together with the item.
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

    // The order matters: FillAppList selects the current application, and ReadCurrentFont reads
    // the settings of whatever is selected.
    FillAppList();
    ReadCurrentFont();
    if (m_bSettingsFound)
        ShowCurrentFont();
    else
        EmptyFontFields();
    return true;
}

bool CVarnelDlg::OnSysCommand(WPARAM command, LPARAM, INT_PTR& result) {
    // The system may set the low four bits of the command, so they are masked off before the
    // comparison: 0x0012 still means About. Other commands return false and are not handled here.
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal();
    result = TRUE;
    return true;
}

bool CVarnelDlg::OnPaint(WPARAM, LPARAM, INT_PTR& result) {
    // Only the minimized window draws its icon here; otherwise the message is left unhandled.
    if (!::IsIconic(m_hWnd))
        return false;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // The added 1 rounds an odd margin up: a client width of 37 and an icon of 32 give x = 3.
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

// Decodes the directory from the system's code page, since the list takes UTF-16. A failure marks
// the dialog as failed, and the false returned also ends the reading of the list file.
bool CVarnelDlg::AddToAppList(const char* directory) {
    CWideText text;
    if (!DecodeText(CP_ACP, directory, std::strlen(directory), text)) {
        Fail();
        return false;
    }
    m_comboApp.AddString(text.GetString());
    return true;
}

// The return value tells only whether the text could be decoded; a directory that is not in the
// list gives true with found false. found is not set when the result is false.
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

    // The current application comes from the host section of WIN.INI, not from the list file.
    char current[kTextBytes] = "";
    ::GetProfileStringA(ini::kHostSection, ini::kApplicationDirectoryKey, "", current,
                        sizeof current);
    if (current[0]) {
        bool found;
        if (!SelectInAppList(current, found))
            return;
        // A current application that the list file does not name is added first. It then has to be
        // searched for again, because the sorted list decides itself where the new entry goes.
        if (!found && (!AddToAppList(current) || !SelectInAppList(current, found)))
            return;
    }
    UpdateData(false);
}

// Loads the settings of the selected application into the members without touching the font
// fields. The result is the length of the face name; callers go by m_bSettingsFound.
int CVarnelDlg::ReadCurrentFont() {
    // Brings the list's selection into m_strAppDir, from which the path is built next.
    UpdateData(true);
    // A settings path that does not fit reads like a missing file.
    char path[kPathBytes];
    bool fits = ini::PathInDirectory(m_strAppDir, ini::kFileName, path);
    auto readText = [&](const char* key, char* text, DWORD size) -> int {
        // Emptied first, so that the text is valid even when no file is read.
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
    // The order has to match the flags in FontSettingItems: strike-out, underline, bold, italic.
    int* flags[] = {&m_bStrikeOut, &m_bUnderline, &m_bBold, &m_bItalic};
    for (size_t i = 0; i < std::size(flags); ++i)
        if (items.flags[i])
            *flags[i] = *items.flags[i];

    // Cleared so that nothing of the font held before stays in fields that no key sets.
    m_logFont = LOGFONTA{};
    // WriteCurrentFont goes through the same key table, so that what is saved is what is read
    // here. A missing key counts as 0.
    for (const ini::FontKey& key : ini::kFontKeys)
        key.Set(m_logFont,
                fits ? static_cast<int>(::GetPrivateProfileIntA(kSection, key.Name(), 0, path))
                     : 0);
    int length = readText(ini::kFaceNameKey, m_logFont.lfFaceName, sizeof m_logFont.lfFaceName);
    // The face name key alone decides whether settings exist: a file with only the summary counts
    // as having none.
    m_bSettingsFound = m_logFont.lfFaceName[0] ? 1 : 0;
    return length;
}

void CVarnelDlg::ShowCurrentFont() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    char size[kDecimalChars] = "";
    // A size of 0 points is shown as an empty field, not as "0".
    if (m_nPointSize)
        FormatDecimal(m_nPointSize, size);
    char style[kStyleTextBytes];
    StyleText(style, m_bStrikeOut, m_bUnderline, m_bBold, m_bItalic);
    // If a text cannot be stored, the dialog is marked as failed and the controls keep what they
    // show.
    if (!m_strFont.Set(m_szFaceName) || !m_strSize.Set(size) || !m_strStyle.Set(style)) {
        Fail();
        return;
    }
    UpdateData(false);
}

// Three empty fields are also the sign by which OnOK knows that no font has been selected.
void CVarnelDlg::EmptyFontFields() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    UpdateData(false);
}

void CVarnelDlg::OnSelchangeAppList() {
    ReadCurrentFont();
    if (m_bSettingsFound)
        ShowCurrentFont();
    else
        EmptyFontFields();
}

void CVarnelDlg::OnSelectFont() {
    // With neither saved settings nor an earlier pick, the picker starts from the dialog's own
    // font. WM_GETFONT gives null when a window uses the system font, which is then fetched as a
    // stock object.
    if (!m_bSettingsFound && !m_bFontPicked) {
        auto font = reinterpret_cast<HFONT>(Send(WM_GETFONT));
        if (!font || !::GetObjectA(font, sizeof m_logFont, &m_logFont))
            ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof m_logFont, &m_logFont);
    }
    CFontDialog picker(&m_logFont, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, this);
    m_bFontPicked = 0;
    m_bStrikeOut = m_bUnderline = m_bBold = m_bItalic = 0;
    if (picker.DoModal() != IDOK)
        return;
    m_bFontPicked = 1;
    // Comes before the lines below, which derive the summary from the new m_logFont.
    picker.GetCurrentFont(&m_logFont);
    ::lstrcpynA(m_szFaceName, m_logFont.lfFaceName, sizeof m_szFaceName);
    // The picker gives the size in tenths of a point, and the division drops the fraction: 105
    // becomes 10.
    m_nPointSize = picker.GetSize() / 10;
    m_bStrikeOut = m_logFont.lfStrikeOut ? 1 : 0;
    m_bUnderline = m_logFont.lfUnderline ? 1 : 0;
    // Only a weight of exactly 700 is shown as bold; 600 gives 0 here, though m_logFont keeps the
    // weight itself.
    m_bBold = m_logFont.lfWeight == FW_BOLD ? 1 : 0;
    m_bItalic = m_logFont.lfItalic ? 1 : 0;
    ShowCurrentFont();
}

void CVarnelDlg::OnOK() {
    UpdateData(true);
    if (m_strFont.IsEmpty() && m_strSize.IsEmpty() && m_strStyle.IsEmpty()) {
        ShowWarning("Select a font first!");
        return;
    }
    // The base call closes the dialog, so it is made only after a complete save; after a warning
    // the dialog stays open for another try.
    if (WriteCurrentFont())
        CDialog::OnOK();
}

// Writes the summary and the single keys to the settings file of the selected application. Returns
// 1 when every write succeeded, and 0 after the engineer has been warned.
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
    auto write = [&](const char* key, const char* value) {
        if (!::WritePrivateProfileStringA(kSection, key, value, path)) {
            failed = true;
            // Fetched right after the failed write, before another system call can replace it.
            error = ::GetLastError();
        }
    };
    char setting[kFontSettingBytes];
    FormatFontSetting(setting, m_szFaceName, m_nPointSize, m_bStrikeOut, m_bUnderline, m_bBold,
                      m_bItalic);
    write(ini::kFontSettingKey, setting);
    for (const ini::FontKey& key : ini::kFontKeys) {
        char value[kDecimalChars];
        FormatDecimal(key.Value(m_logFont), value);
        write(key.Name(), value);
    }
    write(ini::kFaceNameKey, m_logFont.lfFaceName);
    if (!failed)
        return 1;
    // One warning covers all the failed writes, and it is shown only after the last key has been
    // tried.
    ShowWarning(error == ERROR_PATH_NOT_FOUND ? "Path not found!" : "TOLVAR.INI-File not saved!");
    return 0;
}

// With the dialog as its owner the box stays in front and blocks the dialog until it is closed.
void CVarnelDlg::ShowWarning(const char* text) const {
    ::MessageBoxA(m_hWnd, text, "Varnel", MB_OK | MB_ICONEXCLAMATION);
}
