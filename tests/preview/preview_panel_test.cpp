// The panel's screen on the station: a window of the panel's size in which
// the library's dialog lies where the library places it on that panel, cut
// at the panel's edges, worked as the operator would work it; the warnings
// centred on it; a panel larger than the station scrolled.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "app_directory.h"
#include "library/resource.h"
#include "preview/resource.h"
#include "preview_process.h"

namespace {

// The dark colour of the panel's screen.
const COLORREF kPanelColour = RGB(28, 32, 40);

HWND WaitForPanel() {
    HWND panel = nullptr;
    WaitUntil([&] { return (panel = ::FindWindowW(L"TolvarPanel", nullptr)) != nullptr; });
    return panel;
}

COLORREF ScreenPixel(int x, int y) {
    HDC screen = ::GetDC(nullptr);
    COLORREF colour = ::GetPixel(screen, x, y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// A window's rectangle from the panel's top left corner.
RECT OnPanel(HWND window, POINT panelOrigin) {
    RECT r;
    ::GetWindowRect(window, &r);
    ::OffsetRect(&r, -panelOrigin.x, -panelOrigin.y);
    return r;
}

POINT ClientOrigin(HWND window) {
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    return origin;
}

void ChooseScreen(HWND preview, const char* size) {
    HWND combo = ::GetDlgItem(preview, IDC_SCREEN);
    ::SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(size));
    ASSERT_EQ(DialogDriver::Text(preview, IDC_SCREEN), size);
}

class Application : public AppDirectory {
  public:
    // The font of a 12-point pick: the keypad is 614 pixels tall.
    Application() {
        SetSetting("Height", "-16");
        SetSetting("Weight", "400");
        SetSetting("FaceName", "DejaVu Sans");
    }
};

TEST(PanelWindow, ShowsTheDialogWhereTheLibraryPlacesItAndCutsItAtThePanelsEdges) {
    Application app;
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    ChooseScreen(preview, "800x600");
    // Beyond the panel's bottom edge, under where the keypad will reach.
    const int belowX = 400, belowY = 603;
    COLORREF before = ScreenPixel(belowX, belowY);

    DialogDriver::Click(preview, IDC_SHOW_KEYPAD);
    HWND keypad = window.Driver().WaitForDialog(nullptr, IDC_KEY_ENTRY);
    HWND panel = WaitForPanel();
    ASSERT_TRUE(panel);
    RECT client;
    ::GetClientRect(panel, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    // The panel's screen begins where the station's does, as the library counts.
    POINT origin = ClientOrigin(panel);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    // Centred on the panel, past its top and bottom edges.
    RECT placed = OnPanel(keypad, origin);
    int width = placed.right - placed.left, height = placed.bottom - placed.top;
    EXPECT_EQ(placed.left, (800 - width) / 2);
    EXPECT_EQ(placed.top, (600 - height) / 2);
    ASSERT_GT(placed.bottom, belowY) << "the keypad no longer reaches past the panel";

    window.Driver().WaitForIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Drawn up to the panel's edge, and not beyond it.
    EXPECT_NE(ScreenPixel(belowX, 598), kPanelColour);
    EXPECT_EQ(ScreenPixel(belowX, belowY), before);
    EXPECT_EQ(ScreenPixel(belowX, 600), before);
    // The panel's screen beside the dialog.
    EXPECT_EQ(ScreenPixel(20, 300), kPanelColour);
    EXPECT_EQ(ScreenPixel(780, 300), kPanelColour);

    // Live: what is typed goes into the library's entry.
    DialogDriver::SetText(keypad, IDC_KEY_ENTRY, "55");
    EXPECT_EQ(DialogDriver::Text(keypad, IDC_KEY_ENTRY), "55");
    DialogDriver::Click(keypad, IDCANCEL);
    window.Driver().WaitUntilClosed(keypad);
    EXPECT_TRUE(WaitUntil([] { return ::FindWindowW(L"TolvarPanel", nullptr) == nullptr; }));
    // The report says where the panel cut the dialog.
    std::string report = DialogDriver::Text(preview, IDC_REPORT);
    char past[96];
    std::snprintf(past, sizeof past, "%ld px past the top edge, %ld px past the bottom edge",
                  -placed.top, placed.bottom - 600);
    EXPECT_NE(report.find(past), std::string::npos) << report;

    DialogDriver::Click(preview, IDCANCEL);
    EXPECT_TRUE(window.WaitForExit(5000));
}

TEST(PanelWindow, CentresTheLibrarysWarningsOnThePanel) {
    AppDirectory app; // no TOLVAR.INI: the library warns as each dialog opens
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    ChooseScreen(preview, "640x480");
    DialogDriver::Click(preview, IDC_SHOW_STRING);
    // One warning for each of the dialog's two readings of the settings.
    for (int reading = 0; reading < 2; ++reading) {
        HWND box = window.Driver().WaitForDialog("Tolvar", 0xFFFF);
        RECT r;
        ::GetWindowRect(box, &r);
        EXPECT_NEAR((r.left + r.right) / 2, 320, 1) << reading;
        EXPECT_NEAR((r.top + r.bottom) / 2, 240, 1) << reading;
        DialogDriver::Click(box, IDOK);
        window.Driver().WaitUntilClosed(box);
    }
    HWND text = window.Driver().WaitForDialog(nullptr, IDC_STRING_ENTRY);
    DialogDriver::Click(text, IDCANCEL);
    window.Driver().WaitUntilClosed(text);
    DialogDriver::Click(preview, IDCANCEL);
    EXPECT_TRUE(window.WaitForExit(5000));
}

TEST(PanelWindow, LargerThanTheStationScrollsWithTheDialogOnIt) {
    Application app;
    PreviewWindow window;
    HWND preview = window.MainWindow();
    ASSERT_TRUE(preview);
    DialogDriver::SetText(preview, IDC_SCREEN, "1920x1080");
    DialogDriver::Click(preview, IDC_SHOW_KEYPAD);
    HWND keypad = window.Driver().WaitForDialog(nullptr, IDC_KEY_ENTRY);
    HWND panel = WaitForPanel();
    ASSERT_TRUE(panel);
    // As large as the station, with both scroll bars.
    RECT frame, client;
    ::GetWindowRect(panel, &frame);
    ::GetClientRect(panel, &client);
    EXPECT_EQ(frame.right - frame.left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(frame.bottom - frame.top, ::GetSystemMetrics(SM_CYSCREEN));
    LONG style = ::GetWindowLongW(panel, GWL_STYLE);
    EXPECT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL)) << std::hex << style;

    POINT origin = ClientOrigin(panel);
    RECT placed = OnPanel(keypad, origin);
    int width = placed.right - placed.left, height = placed.bottom - placed.top;
    EXPECT_EQ(placed.left, (1920 - width) / 2);
    EXPECT_EQ(placed.top, (1080 - height) / 2);
    // Scrolled to the panel's bottom right corner: the dialog stays where it
    // is on the panel, whose corner is now the window's.
    ::SendMessageW(panel, WM_VSCROLL, SB_BOTTOM, 0);
    ::SendMessageW(panel, WM_HSCROLL, SB_BOTTOM, 0);
    RECT moved = OnPanel(keypad, {origin.x + client.right - 1920, origin.y + client.bottom - 1080});
    EXPECT_EQ(moved.left, placed.left);
    EXPECT_EQ(moved.top, placed.top);
    ::SendMessageW(panel, WM_VSCROLL, SB_TOP, 0);
    ::SendMessageW(panel, WM_HSCROLL, SB_TOP, 0);
    EXPECT_EQ(OnPanel(keypad, origin).top, placed.top);
    DialogDriver::Click(keypad, IDCANCEL);
    window.Driver().WaitUntilClosed(keypad);
    DialogDriver::Click(preview, IDCANCEL);
    EXPECT_TRUE(window.WaitForExit(5000));
}

} // namespace
