// Varnel with folders that no list names, Browse..., and the preview started
// on the selected application, or disabled where the package has none.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app_directory.h"
#include "dialog_driver.h"
#include "host_profile.h"
#include "resource.h"
#include "varnel_process.h"

namespace {

// The tree of the system's folder picker.
const int kPickerTree = 14145;

// A folder on drive C, where engineers keep their applications (the folder
// picker shows the user's own folders under other names). Removed with what
// the tests put into it.
class DriveFolder {
  public:
    explicit DriveFolder(const char* name = "varnel test ") {
        static std::atomic<int> counter{0};
        m_path = "C:\\" + std::string(name) + std::to_string(::GetCurrentProcessId()) + "-" +
                 std::to_string(counter++);
        ::CreateDirectoryA(m_path.c_str(), nullptr);
    }
    ~DriveFolder() {
        for (const std::string& file : m_files)
            ::DeleteFileA(file.c_str());
        for (const std::string& folder : m_subfolders)
            ::RemoveDirectoryA(folder.c_str());
        ::DeleteFileA((m_path + "\\TOLVAR.INI").c_str());
        ::RemoveDirectoryA(m_path.c_str());
    }
    DriveFolder(const DriveFolder&) = delete;
    DriveFolder& operator=(const DriveFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Copies a file into the folder, or a subfolder of it.
    std::string Copy(const std::string& from, const std::string& name) {
        std::string to = m_path + "\\" + name;
        size_t slash = name.rfind('\\');
        if (slash != std::string::npos) {
            ::CreateDirectoryA((m_path + "\\" + name.substr(0, slash)).c_str(), nullptr);
            m_subfolders.push_back(m_path + "\\" + name.substr(0, slash));
        }
        EXPECT_TRUE(::CopyFileA(from.c_str(), to.c_str(), FALSE)) << to;
        m_files.push_back(to);
        m_files.push_back(to.substr(0, to.rfind('\\') + 1) + "arguments.txt");
        return to;
    }

  private:
    std::string m_path;
    std::vector<std::string> m_files;
    std::vector<std::string> m_subfolders;
};

// Memory in another process, for messages whose pointers the system does not
// carry across.
class RemoteMemory {
  public:
    RemoteMemory(HWND window, size_t bytes) {
        DWORD processId = 0;
        ::GetWindowThreadProcessId(window, &processId);
        m_process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                  processId);
        m_address = ::VirtualAllocEx(m_process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
        EXPECT_TRUE(m_address) << "no memory in the other process";
    }
    ~RemoteMemory() {
        if (m_address)
            ::VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        if (m_process)
            ::CloseHandle(m_process);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    LPARAM Address() const { return reinterpret_cast<LPARAM>(m_address); }
    void Write(const void* data, size_t bytes) const {
        EXPECT_TRUE(::WriteProcessMemory(m_process, m_address, data, bytes, nullptr));
    }
    void Read(void* data, size_t bytes) const {
        EXPECT_TRUE(::ReadProcessMemory(m_process, m_address, data, bytes, nullptr));
    }

  private:
    HANDLE m_process = nullptr;
    void* m_address = nullptr;
};

// Selects a folder in the picker's tree as a click would. (This Wine's
// picker sometimes keeps the folder it started on when another is selected
// so: the tests that look at the folder chosen start the picker on none, or
// on that folder.)
void SelectInPicker(const VarnelProcess& varnel, HWND picker, const std::string& folder) {
    RemoteMemory path(picker, folder.size() + 1);
    path.Write(folder.c_str(), folder.size() + 1);
    varnel.Driver().WaitForIdle();
    ::SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, path.Address());
}

// Browse..., then the folder chosen in the picker as the engineer would
// click it in the tree, and OK (or Cancel).
void BrowseTo(const VarnelProcess& varnel, const std::string& folder, int button = IDOK) {
    HWND dialog = varnel.MainDialog();
    DialogDriver::Click(dialog, IDC_BROWSE);
    HWND picker = varnel.Driver().WaitForDialog(nullptr, kPickerTree);
    SelectInPicker(varnel, picker, folder);
    DialogDriver::Click(picker, button);
    varnel.Driver().WaitUntilClosed(picker);
    varnel.Driver().WaitForIdle();
}

std::vector<std::string> ListedApplications(HWND dialog) {
    std::vector<std::string> listed;
    for (int i = 0; i < VarnelProcess::ListCount(dialog); ++i)
        listed.push_back(VarnelProcess::ListText(dialog, i));
    return listed;
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The lines of a file once it is there; empty after the timeout.
std::vector<std::string> LinesOnceWritten(const std::string& path, int timeoutMs = 10000) {
    WaitUntil([&] { return FileExists(path); }, timeoutMs);
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class VarnelFolders : public WithoutHostEntries {};

TEST_F(VarnelFolders, BrowseAddsAFolderForThisRunOnlyAndSavesIntoIt) {
    // Listed, but not the runtime's current one: nothing is selected.
    DriveFolder listed;
    InstallDirectory install;
    install.SetListKey("AppCount", "1");
    install.SetListKey("APP00000", listed.Path());
    const std::string appList = FileBytes(install.Path() + "\\APPLIST.INI");
    DriveFolder folder;
    {
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        BrowseTo(varnel, folder.Path());
        EXPECT_EQ(ListedApplications(dialog),
                  (std::vector<std::string>{listed.Path(), folder.Path()}));
        EXPECT_EQ(VarnelProcess::ListText(dialog, VarnelProcess::ListSelection(dialog)),
                  folder.Path());
        EXPECT_EQ(VarnelProcess::FontFields(dialog), "||");
        // The same folder again is selected, not listed twice.
        BrowseTo(varnel, folder.Path());
        EXPECT_EQ(VarnelProcess::ListCount(dialog), 2);
        EXPECT_EQ(VarnelProcess::ListText(dialog, VarnelProcess::ListSelection(dialog)),
                  folder.Path());
        varnel.PickFont("DejaVu Sans", "Regular", "10");
        DialogDriver::Click(dialog, IDOK);
        ASSERT_TRUE(varnel.WaitForExit());
    }
    EXPECT_EQ(SectionLines(folder.Path() + "\\TOLVAR.INI", "Tolvar").size(), 15u);
    EXPECT_FALSE(FileExists(listed.Path() + "\\TOLVAR.INI"));
    EXPECT_EQ(FileBytes(install.Path() + "\\APPLIST.INI"), appList);

    VarnelProcess varnel;
    EXPECT_EQ(ListedApplications(varnel.MainDialog()), std::vector<std::string>{listed.Path()});
}

TEST_F(VarnelFolders, BrowseCancelledOrRefusedKeepsTheShownApplication) {
    // Both on drive C: the picker starts on the shown one.
    DriveFolder app, folder;
    SetApplicationDirectory(app.Path().c_str());
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    BrowseTo(varnel, folder.Path(), IDCANCEL);
    EXPECT_EQ(ListedApplications(dialog), std::vector<std::string>{app.Path()});

    // A pick not saved: the question comes before the switch, and Cancel stays.
    varnel.PickFont("DejaVu Sans", "Regular", "10");
    DialogDriver::Click(dialog, IDC_BROWSE);
    HWND picker = varnel.Driver().WaitForDialog(nullptr, kPickerTree);
    {
        SelectInPicker(varnel, picker, folder.Path());
        DialogDriver::Click(picker, IDOK);
        varnel.Driver().WaitUntilClosed(picker);
    }
    varnel.Answer("Save the changes to " + app.Path() + "?", IDCANCEL);
    EXPECT_EQ(ListedApplications(dialog), std::vector<std::string>{app.Path()});
    EXPECT_EQ(VarnelProcess::FontFields(dialog), "DejaVu Sans|10|");
    EXPECT_FALSE(FileExists(app.Path() + "\\TOLVAR.INI"));
}

TEST_F(VarnelFolders, AFolderThatVanishesAfterBrowseIsNotFound) {
    auto folder = std::make_unique<DriveFolder>();
    const std::string path = folder->Path();
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    BrowseTo(varnel, path);
    folder.reset();
    ASSERT_FALSE(FileExists(path));
    varnel.PickFont("DejaVu Sans", "Regular", "10");
    for (int button : {IDC_APPLY, IDOK}) {
        DialogDriver::Click(dialog, button);
        varnel.Answer("Path not found!", IDOK);
        EXPECT_TRUE(varnel.Running());
        EXPECT_FALSE(FileExists(path));
    }
}

struct PreviewPlace {
    const char* name;
    const char* file; // where in Varnel's folder the preview lies
};

void PrintTo(const PreviewPlace& c, std::ostream* os) {
    *os << c.name;
}

class PreviewStart : public VarnelFolders, public testing::WithParamInterface<PreviewPlace> {};

// The preview gets the selected folder as its /app argument, as the C
// runtime splits its command line: blanks and a trailing backslash intact.
TEST_P(PreviewStart, StartsThePreviewOnTheSelectedApplication) {
    DriveFolder program;
    program.Copy(VarnelProcess::ProgramPath(), "Varnel.exe");
    std::string preview =
        program.Copy(ProgramInTestFolder("preview_stand_in.exe"), GetParam().file);
    std::string arguments = preview.substr(0, preview.rfind('\\') + 1) + "arguments.txt";
    DriveFolder app("varnel app with blanks ");
    const std::string directory = app.Path() + "\\";
    SetApplicationDirectory(directory.c_str());
    {
        VarnelProcess varnel(program.Path() + "\\Varnel.exe");
        HWND dialog = varnel.MainDialog();
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_PREVIEW));
        DialogDriver::Click(dialog, IDC_PREVIEW);
        EXPECT_EQ(LinesOnceWritten(arguments), (std::vector<std::string>{"/app", directory}));
        EXPECT_TRUE(varnel.Running());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, PreviewStart,
    testing::Values(PreviewPlace{"BesideVarnel", "TolvarPreview.exe"},
                    PreviewPlace{"InThePreviewSubfolder", "Preview\\TolvarPreview.exe"}),
    [](const testing::TestParamInfo<PreviewPlace>& info) { return std::string(info.param.name); });

// With a pick unsaved the preview would show the old font: the question first.
TEST_F(VarnelFolders, PreviewAsksAboutUnsavedChangesFirst) {
    for (int answer : {IDYES, IDNO, IDCANCEL}) {
        SCOPED_TRACE(answer);
        DriveFolder program;
        program.Copy(VarnelProcess::ProgramPath(), "Varnel.exe");
        program.Copy(ProgramInTestFolder("preview_stand_in.exe"), "TolvarPreview.exe");
        AppDirectory app;
        VarnelProcess varnel(program.Path() + "\\Varnel.exe");
        HWND dialog = varnel.MainDialog();
        varnel.PickFont("DejaVu Sans", "Bold", "12");
        DialogDriver::Click(dialog, IDC_PREVIEW);
        varnel.Answer("Save the changes to " + app.Path() + "?", answer);
        std::vector<std::string> started =
            LinesOnceWritten(program.Path() + "\\arguments.txt", answer == IDCANCEL ? 1500 : 10000);
        if (answer == IDCANCEL) {
            EXPECT_TRUE(started.empty());
            EXPECT_EQ(VarnelProcess::FontFields(dialog), "DejaVu Sans|12|Bold");
        } else {
            EXPECT_EQ(started, (std::vector<std::string>{"/app", app.Path()}));
        }
        EXPECT_EQ(FileExists(app.SettingsFile()), answer == IDYES);
        // No dropped the pick: the fields show the file's state again.
        if (answer == IDNO) {
            EXPECT_EQ(VarnelProcess::FontFields(dialog), "||");
        }
    }
}

BOOL CALLBACK FindTip(HWND window, LPARAM found) {
    char className[32] = "";
    ::GetClassNameA(window, className, sizeof className);
    if (std::string(className) != TOOLTIPS_CLASSA)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Without the preview in the package's places the button is disabled, and a
// tip over its place says why (a disabled button takes no mouse input).
TEST_F(VarnelFolders, PreviewIsDisabledWithATipWhereThePackageHasNone) {
    DriveFolder program;
    program.Copy(VarnelProcess::ProgramPath(), "Varnel.exe");
    AppDirectory app;
    VarnelProcess varnel(program.Path() + "\\Varnel.exe");
    HWND dialog = varnel.MainDialog();
    EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_PREVIEW));

    HWND tip = nullptr;
    ::EnumThreadWindows(::GetWindowThreadProcessId(dialog, nullptr), &FindTip,
                        reinterpret_cast<LPARAM>(&tip));
    ASSERT_TRUE(tip);
    ASSERT_EQ(::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    // The tool's description and text, asked for in the program's own memory.
    struct Request {
        TOOLINFOW tool;
        wchar_t text[128];
    };
    RemoteMemory remote(dialog, sizeof(Request));
    Request request{};
    request.tool.cbSize = TTTOOLINFOW_V2_SIZE;
    request.tool.lpszText = reinterpret_cast<Request*>(remote.Address())->text;
    remote.Write(&request, sizeof request);
    ASSERT_TRUE(::SendMessageW(tip, TTM_ENUMTOOLSW, 0, remote.Address()));
    remote.Read(&request, sizeof request);
    EXPECT_EQ(std::wstring(request.text),
              L"No TolvarPreview.exe in Varnel's folder or in its Preview subfolder");
    EXPECT_EQ(request.tool.hwnd, dialog);
    EXPECT_TRUE(request.tool.uFlags & TTF_SUBCLASS);
    RECT button;
    ::GetWindowRect(::GetDlgItem(dialog, IDC_PREVIEW), &button);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&button), 2);
    EXPECT_TRUE(::EqualRect(&request.tool.rect, &button));
}

} // namespace
