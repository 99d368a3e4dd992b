// TolvarPreview.exe in its window, driven as an engineer drives it, and its
// refusal to start from a folder that holds the panel runtime's own files.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "app_directory.h"
#include "host_profile.h"
#include "library/resource.h"
#include "preview/resource.h"
#include "preview_process.h"

namespace {

// The folder of the running test program, cut before its last backslash: "C:\out\tests.exe" gives
// "C:\out". It ends without a backslash, so a caller puts one before a file name.
std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\'));
}

// The preview's files copied into a folder of their own, laid out as the
// Preview folder, with the tag stores given: beside the program as a
// runtime's folder holds one, and in the private folder.
class CopiedPreview {
  public:
    // CopyFileA creates no folders, so Private has to exist before the copies into it. An empty
    // name leaves that tag store out.
    CopiedPreview(const std::string& besideProgram, const std::string& inPrivate)
        : m_folder(NewTempFolder("tolvar-preview-")) {
        ::CreateDirectoryA((m_folder + "\\Private").c_str(), nullptr);
        // The source is a relative path, so the test must run with the folder that holds the built
        // preview as its current directory.
        Copy("TolvarPreview.exe", "TolvarPreview.exe");
        Copy("Private\\Tolvar.dll", "Private\\Tolvar.dll");
        if (!besideProgram.empty())
            Copy(besideProgram, "TAGLINK.dll");
        if (!inPrivate.empty())
            Copy(inPrivate, "Private\\TAGLINK.dll");
    }
    // RemoveDirectoryA takes an empty folder only, hence the order: files, then Private, then the
    // folder itself. A file that was never copied just makes its DeleteFileA fail. Windows does
    // not delete the file of a running program, so a preview started from here has to end before
    // this runs.
    ~CopiedPreview() {
        for (const char* file :
             {"TolvarPreview.exe", "TAGLINK.dll", "Private\\Tolvar.dll", "Private\\TAGLINK.dll"})
            ::DeleteFileA((m_folder + "\\" + file).c_str());
        ::RemoveDirectoryA((m_folder + "\\Private").c_str());
        ::RemoveDirectoryA(m_folder.c_str());
    }
    std::string Program() const { return m_folder + "\\TolvarPreview.exe"; }

  private:
    // A failed copy is recorded under its source name and the constructor goes on, so the test
    // shows both this failure and what follows from it.
    void Copy(const std::string& from, const char* to) const {
        EXPECT_TRUE(::CopyFileA(from.c_str(), (m_folder + "\\" + to).c_str(), FALSE)) << from;
    }
    std::string m_folder;
};

// One layout of the folder that the preview must refuse. The text in why is the beginning of the
// reason, checked after "error " in the report and alone in the message box.
struct ForeignFolder {
    const char* name;
    std::string besideProgram; // empty: none
    std::string inPrivate;     // empty: none
    const char* why;
};

class StartRefused : public testing::TestWithParam<ForeignFolder> {};

// Starts the same folder twice, first with /report, then with a window. Both have to give the same
// reason and exit code 2. The window object is declared after the copied folder and so is
// destroyed before the folder is deleted.
TEST_P(StartRefused, InTheReportAndWithAMessage) {
    const ForeignFolder& folder = GetParam();
    CopiedPreview preview(folder.besideProgram, folder.inPrivate);
    PreviewReport report = RunPreviewReport("/report", preview.Program());
    EXPECT_EQ(report.exitCode, 2u);
    // Stops the test here if the count is wrong, because the next line reads the first element.
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0].find(std::string("error ") + folder.why), 0u) << report.lines[0];

    PreviewWindow window("", preview.Program());
    HWND box = window.Driver().WaitForDialog("Tolvar Preview", 0xFFFF);
    EXPECT_EQ(DialogDriver::MessageBoxText(box).find(folder.why), 0u);
    // The box is modal: the process waits in it until it is answered, so the click must come
    // before the wait for the exit.
    DialogDriver::Click(box, IDOK);
    ASSERT_TRUE(window.WaitForExit(5000));
    EXPECT_EQ(window.ExitCode(), 2u);
}

// The stand-in of the tests is a TAGLINK.dll as the runtime's is: not the preview's.
std::string RuntimeTagAccess() {
    return ProgramFolder() + "\\TAGLINK.dll";
}

// Serves as a source relative to the current directory, like the other files of the preview.
const char kOwnTagStore[] = "Private\\TAGLINK.dll";

// In the first case Private holds the preview's own store and the start is still refused, because
// of the file beside the program. The other two leave that place empty and vary Private: nothing
// there, then the runtime's store.
INSTANTIATE_TEST_SUITE_P(
    Folders, StartRefused,
    testing::Values(
        // The whole Preview folder copied into the runtime's folder.
        ForeignFolder{"RuntimeTagAccess", RuntimeTagAccess(), kOwnTagStore,
                      "The TAGLINK.dll beside TolvarPreview.exe is not the preview's own"},
        ForeignFolder{"NoTagAccess", "", "",
                      "TAGLINK.dll is missing in the Private folder beside TolvarPreview.exe"},
        ForeignFolder{"RuntimeTagAccessInPrivate", "", RuntimeTagAccess(),
                      "The TAGLINK.dll in the Private folder beside TolvarPreview.exe is not "
                      "the preview's own"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ReportText(HWND preview) {
    return DialogDriver::Text(preview, IDC_REPORT);
}

// Waits until the preview's report holds text.
std::string WaitForReport(HWND preview, const std::string& text) {
    // After ten seconds the report is returned as it stands, so the caller's check fails and can
    // show it instead of hanging. Text that is already in the report ends the wait at once, so a
    // caller should wait for something new.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReportText(preview).find(text) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReportText(preview);
}

// CB_SETCURSEL does not make the combo box send CBN_SELCHANGE, so the notification is sent by
// hand, as it comes when a user picks an item. Without it the preview would not hear of the
// choice. Items count from 0.
void Choose(HWND preview, int combo, int item) {
    HWND list = ::GetDlgItem(preview, combo);
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    ::SendMessageW(preview, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

TEST(PreviewWindow, ShowsEachDialogAsTheOperatorSeesItAndTellsWhatItMeasured) {
    AppDirectory other, app; // app is the one win.ini names
    for (const AppDirectory* each : {&other, &app}) {
        each->SetSetting("Height", "-16");
        each->SetSetting("Weight", "400");
        each->SetSetting("FaceName", "DejaVu Sans");
    }
    InstallDirectory runtime;
    runtime.SetListKey("AppCount", "2");
    runtime.SetListKey("APP00000", other.Path());
    // The current application stands second in the list, so a preview that simply selected the
    // first entry would fail the check below.
    runtime.SetListKey("APP00001", app.Path());
    std::string winIni = FileBytes(WinIniPath());
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    // Listed as Varnel lists them, the current one selected.
    EXPECT_EQ(::SendDlgItemMessageA(preview, IDC_APP, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(DialogDriver::Text(preview, IDC_APP), app.Path());
    Choose(preview, IDC_SCREEN, 2); // 800x600
    EXPECT_EQ(DialogDriver::Text(preview, IDC_SCREEN), "800x600");

    // The keypad dialog of the library, as large as the preview says.
    DialogDriver::Click(preview, IDC_SHOW_KEYPAD);
    HWND keypad = window.Driver().WaitForDialog(nullptr, IDC_KEY_ENTRY);
    // Measured while the dialog is open; after the click there is no window left to measure.
    std::string size = SizeOf(keypad);
    DialogDriver::Click(keypad, IDCANCEL);
    EXPECT_NE(WaitForReport(preview, "keypad ").find("keypad " + size + " does not fit: "),
              std::string::npos)
        << ReportText(preview);

    // The message of an out-of-range entry, then the entry with its text selected.
    DialogDriver::Click(preview, IDC_SHOW_MESSAGE);
    HWND message = window.Driver().WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
    size = SizeOf(message);
    DialogDriver::Click(message, IDOK);
    // The entry dialog is already open beneath the message, so the wait for it could succeed too
    // early. Waiting for the message to close first makes sure that the entry can be used again.
    window.Driver().WaitUntilClosed(message);
    HWND entry = window.Driver().WaitForDialog(nullptr, IDC_NUM_ENTRY);
    EXPECT_EQ(DialogDriver::Text(entry, IDC_NUM_ENTRY), "150");
    DialogDriver::Click(entry, IDCANCEL);
    EXPECT_NE(WaitForReport(preview, "message ").find("message " + size + " "), std::string::npos);

    // The engineer's own prompt in the text entry.
    Choose(preview, IDC_TEXTS,
           static_cast<int>(::SendDlgItemMessageA(preview, IDC_TEXTS, CB_GETCOUNT, 0, 0)) - 1);
    // Typed after the last item of the list is chosen, and then looked for in the real dialog,
    // which shows that the text gets there from the preview's field.
    DialogDriver::SetText(preview, IDC_PROMPT, "Rezept umbenennen");
    DialogDriver::Click(preview, IDC_SHOW_STRING);
    HWND text = window.Driver().WaitForDialog(nullptr, IDC_STRING_ENTRY);
    EXPECT_EQ(DialogDriver::Text(text, IDC_STRING_PROMPT), "Rezept umbenennen");
    DialogDriver::Click(text, IDCANCEL);
    WaitForReport(preview, "string ");

    // Every dialog at once, on the other application.
    DialogDriver::SetText(preview, IDC_APP, other.Path());
    DialogDriver::Click(preview, IDC_CHECK_ALL);
    // The numeric entry was not shown before.
    std::string report = "\r\n" + WaitForReport(preview, "numeric ");
    // The line break put before the report lets its first line match the same pattern as later
    // ones, so a name counts at the start of a line and not in the middle of one.
    for (const char* dialog : {"string ", "numeric ", "keypad ", "message "})
        EXPECT_NE(report.find(std::string("\r\n") + dialog), std::string::npos) << report;

    DialogDriver::Click(preview, IDCANCEL);
    ASSERT_TRUE(window.WaitForExit(5000));
    EXPECT_EQ(window.ExitCode(), 0u);
    // Compared with the bytes read before the preview started: choosing, showing and checking must
    // leave win.ini as it was.
    EXPECT_EQ(FileBytes(WinIniPath()), winIni);
}

struct ScriptCase {
    const char* name;
    int charSet;
    const wchar_t* prompt; // the sample's
};

class SamplesOfTheScript : public testing::TestWithParam<ScriptCase> {};

// The character set is stored before the preview starts, and the prompt is read from its field
// without any choice being made in the window.
TEST_P(SamplesOfTheScript, FollowTheApplicationsCodePage) {
    AppDirectory app;
    app.SetSetting("Height", "-11");
    app.SetSetting("CharSet", std::to_string(GetParam().charSet));
    app.SetSetting("FaceName", "DejaVu Sans");
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    // Read as UTF-16, because the ANSI call would convert the text to the code page of the test's
    // process, which may lack these letters.
    wchar_t prompt[256] = L"";
    ::GetDlgItemTextW(preview, IDC_PROMPT, prompt, 256);
    EXPECT_EQ(std::wstring(prompt), GetParam().prompt);
    DialogDriver::Click(preview, IDCANCEL);
    EXPECT_TRUE(window.WaitForExit(5000));
}

// The expected texts are written as escapes, so they do not depend on the encoding in which the
// compiler reads this source.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SamplesOfTheScript,
    testing::Values(ScriptCase{"Hebrew", 177,
                               L"\u05e2\u05e8\u05da \u05e8\u05e6\u05d5\u05d9 "
                               L"\u05d7\u05d3\u05e9 \u05dc\u05d3\u05d5\u05d3 3 "
                               L"(\u00b0C)"},
                    ScriptCase{"Arabic", 178,
                               L"\u0642\u064a\u0645\u0629 \u0636\u0628\u0637 "
                               L"\u062c\u062f\u064a\u062f\u0629 "
                               L"\u0644\u0644\u0645\u0631\u062c\u0644 3 (\u00b0C)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewWindow, OffersTheCommonPanelSizes) {
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    // A start index of -1 searches the list from its top, and the exact search wants the whole
    // item to match, not just its beginning. A missing size is reported by name and the loop goes
    // on to the next.
    for (const char* size : {"320x240", "480x272", "800x480", "1024x600", "800x600"})
        EXPECT_NE(::SendDlgItemMessageA(preview, IDC_SCREEN, CB_FINDSTRINGEXACT,
                                        static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(size)),
                  CB_ERR)
            << size;
    DialogDriver::Click(preview, IDCANCEL);
    EXPECT_TRUE(window.WaitForExit(5000));
}

} // namespace
