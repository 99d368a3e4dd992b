#include "varnel_dlg.h"

#include <iterator>
#include <optional>
#include <string>

#include "about_dlg.h"
#include "core/app_list.h"
#include "core/directory_path.h"
#include "core/font_setting.h"
#include "data_exchange.h"
#include "font_dialog.h"
#include "module_state.h"
#include "resource.h"
#include "resource_exception.h"
#include "win_app.h"

namespace {

// The profile texts are read into buffers of this size: at most 254 characters.
constexpr int kTextBytes = 255;

// The thirteen integer keys of TOLVAR.INI, in the order they are written.
struct FontKey {
    const char* name;
    LONG LOGFONTA::*wide;   // a signed 32-bit field, or
    BYTE LOGFONTA::*narrow; // a byte field

    void Set(LOGFONTA& font, int value) const {
        if (wide)
            font.*wide = value;
        else
            font.*narrow = static_cast<BYTE>(value & 0xFF);
    }
    std::string Text(const LOGFONTA& font) const {
        return wide ? std::to_string(font.*wide) : std::to_string(unsigned{font.*narrow});
    }
};

const FontKey kFontKeys[] = {
    {"Height", &LOGFONTA::lfHeight, nullptr},
    {"Width", &LOGFONTA::lfWidth, nullptr},
    {"Escapement", &LOGFONTA::lfEscapement, nullptr},
    {"Orientation", &LOGFONTA::lfOrientation, nullptr},
    {"Weight", &LOGFONTA::lfWeight, nullptr},
    {"Italic", nullptr, &LOGFONTA::lfItalic},
    {"Underline", nullptr, &LOGFONTA::lfUnderline},
    {"StrikeOut", nullptr, &LOGFONTA::lfStrikeOut},
    {"CharSet", nullptr, &LOGFONTA::lfCharSet},
    {"OutPrecision", nullptr, &LOGFONTA::lfOutPrecision},
    {"ClipPrecision", nullptr, &LOGFONTA::lfClipPrecision},
    {"Quality", nullptr, &LOGFONTA::lfQuality},
    {"PitchAndFamily", nullptr, &LOGFONTA::lfPitchAndFamily},
};

const char kSection[] = "Tolvar";
const char kSettingsFile[] = "TOLVAR.INI";

} // namespace

CVarnelDlg::CVarnelDlg(CWnd* parent) : CDialog(IDD_VARNEL_DIALOG, parent) {
    m_hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS") ||
        !m_btnHelp.LoadBitmaps("HELPUP", "HELPDOWN", "HELPFOCUS"))
        AfxThrowResourceException();
}

const MessageMap* CVarnelDlg::GetMessageMap() const {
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
    DDX_CBString(dx, IDC_APP_LIST, m_strAppDir);
}

BOOL CVarnelDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        char about[kTextBytes] = "";
        ::LoadStringA(AfxGetResourceHandle(), IDS_ABOUTBOX, about, sizeof about);
        if (about[0]) {
            ::AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    m_btnHelp.SubclassDlgItem(IDHELP, this);
    m_btnHelp.SizeToContent();

    FillAppList();
    ReadCurrentFont();
    if (m_bSettingsFound)
        ShowCurrentFont();
    else
        EmptyFontFields();
    return TRUE;
}

bool CVarnelDlg::OnSysCommand(WPARAM command, LPARAM, INT_PTR& result) {
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    CAboutDlg about;
    about.DoModal();
    result = TRUE;
    return true;
}

bool CVarnelDlg::OnPaint(WPARAM, LPARAM, INT_PTR& result) {
    if (!::IsIconic(m_hWnd))
        return false;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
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

void CVarnelDlg::FillAppList() {
    char installDirectory[kTextBytes] = "";
    ::GetProfileStringA("Orvane Install", "InstallDirectory", "", installDirectory,
                        sizeof installDirectory);
    // A list file whose path does not fit is not read, as if it were missing.
    std::optional<std::string> listFile;
    if (installDirectory[0])
        listFile = PathInDirectory(installDirectory, "APPLIST.INI");
    if (listFile) {
        int count = AppListEntriesToRead(
            static_cast<int>(::GetPrivateProfileIntA("Orvane", "AppCount", 0, listFile->c_str())));
        for (int i = 0; i < count; ++i) {
            char directory[kTextBytes] = "";
            ::GetPrivateProfileStringA("Orvane", AppListKey(i).c_str(), "", directory,
                                       sizeof directory, listFile->c_str());
            if (directory[0])
                m_comboApp.AddString(directory);
        }
    }

    char current[kTextBytes] = "";
    ::GetProfileStringA("Orvane", "ApplicationDirectory", "", current, sizeof current);
    if (current[0] && m_comboApp.SelectString(-1, current) == CB_ERR) {
        m_comboApp.AddString(current);
        m_comboApp.SelectString(-1, current);
    }
    UpdateData(FALSE);
}

int CVarnelDlg::ReadCurrentFont() {
    UpdateData(TRUE);
    // A settings path that does not fit reads like a missing file.
    std::optional<std::string> path = PathInDirectory(m_strAppDir.GetString(), kSettingsFile);
    auto readText = [&](const char* key, char* text, DWORD size) -> int {
        text[0] = '\0';
        return path ? static_cast<int>(
                          ::GetPrivateProfileStringA(kSection, key, "", text, size, path->c_str()))
                    : 0;
    };

    char setting[kTextBytes];
    readText("FontSetting", setting, sizeof setting);
    FontSettingItems items = ParseFontSetting(setting);
    if (items.faceName)
        ::lstrcpynA(m_szFaceName, items.faceName->c_str(), sizeof m_szFaceName);
    if (items.pointSize)
        m_nPointSize = *items.pointSize;
    int* flags[] = {&m_bStrikeOut, &m_bUnderline, &m_bBold, &m_bItalic};
    for (size_t i = 0; i < std::size(flags); ++i)
        if (items.flags[i])
            *flags[i] = *items.flags[i];

    m_logFont = LOGFONTA{};
    for (const FontKey& key : kFontKeys)
        key.Set(m_logFont, path ? static_cast<int>(
                                      ::GetPrivateProfileIntA(kSection, key.name, 0, path->c_str()))
                                : 0);
    int length = readText("FaceName", m_logFont.lfFaceName, sizeof m_logFont.lfFaceName);
    m_bSettingsFound = m_logFont.lfFaceName[0] ? 1 : 0;
    return length;
}

void CVarnelDlg::ShowCurrentFont() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    m_strFont = m_szFaceName;
    if (m_nPointSize)
        m_strSize = std::to_string(m_nPointSize);
    m_strStyle = StyleText(m_bStrikeOut, m_bUnderline, m_bBold, m_bItalic);
    UpdateData(FALSE);
}

void CVarnelDlg::EmptyFontFields() {
    m_strFont.Empty();
    m_strSize.Empty();
    m_strStyle.Empty();
    UpdateData(FALSE);
}

void CVarnelDlg::OnSelchangeAppList() {
    ReadCurrentFont();
    if (m_bSettingsFound)
        ShowCurrentFont();
    else
        EmptyFontFields();
}

void CVarnelDlg::OnSelectFont() {
    if (!m_bSettingsFound && !m_bFontPicked) {
        auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        if (!font || !::GetObjectA(font, sizeof m_logFont, &m_logFont))
            ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof m_logFont, &m_logFont);
    }
    CFontDialog picker(&m_logFont, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, this);
    m_bFontPicked = 0;
    m_bStrikeOut = m_bUnderline = m_bBold = m_bItalic = 0;
    if (picker.DoModal() != IDOK)
        return;
    m_bFontPicked = 1;
    picker.GetCurrentFont(&m_logFont);
    ::lstrcpynA(m_szFaceName, m_logFont.lfFaceName, sizeof m_szFaceName);
    m_nPointSize = picker.GetSize() / 10;
    m_bStrikeOut = m_logFont.lfStrikeOut ? 1 : 0;
    m_bUnderline = m_logFont.lfUnderline ? 1 : 0;
    m_bBold = m_logFont.lfWeight == FW_BOLD ? 1 : 0;
    m_bItalic = m_logFont.lfItalic ? 1 : 0;
    ShowCurrentFont();
}

void CVarnelDlg::OnOK() {
    UpdateData(TRUE);
    if (m_strFont.IsEmpty() && m_strSize.IsEmpty() && m_strStyle.IsEmpty()) {
        ShowWarning("Select a font first!");
        return;
    }
    if (WriteCurrentFont())
        CDialog::OnOK();
}

int CVarnelDlg::WriteCurrentFont() {
    UpdateData(TRUE);
    std::optional<std::string> path = PathInDirectory(m_strAppDir.GetString(), kSettingsFile);
    if (!path) {
        ShowWarning("Path not found!");
        return 0;
    }
    // Every key is written even after a failure; the error of the last failed
    // write decides what the engineer is told.
    bool failed = false;
    DWORD error = ERROR_SUCCESS;
    auto write = [&](const char* key, const std::string& value) {
        if (!::WritePrivateProfileStringA(kSection, key, value.c_str(), path->c_str())) {
            failed = true;
            error = ::GetLastError();
        }
    };
    write("FontSetting", FormatFontSetting(m_szFaceName, m_nPointSize, m_bStrikeOut, m_bUnderline,
                                           m_bBold, m_bItalic));
    for (const FontKey& key : kFontKeys)
        write(key.name, key.Text(m_logFont));
    write("FaceName", m_logFont.lfFaceName);
    if (!failed)
        return 1;
    ShowWarning(error == ERROR_PATH_NOT_FOUND ? "Path not found!" : "TOLVAR.INI-File not saved!");
    return 0;
}

void CVarnelDlg::ShowWarning(const char* text) const {
    ::MessageBoxA(m_hWnd, text, "Varnel", MB_OK | MB_ICONEXCLAMATION);
}
