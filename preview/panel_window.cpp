/*
 * Keeps a popup window as large as the panel, or as the station where that is smaller, and holds
 * dialogs of other code to it. WindowProc finds the object through the window's user data and
 * passes messages to HandleMessage. Painting, scrolling and clipping share m_scroll: a panel point
 * lies on the station at the client origin plus the point minus m_scroll. Clip cuts a dialog to
 * the visible panel and remembers it in m_dialogs, so that OnScroll can later move it and cut it
 * anew. Without a window, Clip and Centre do nothing.
 */
#include "panel_window.h"

#include <cwchar>

namespace {

const wchar_t kClassName[] = L"TolvarPanel";
const COLORREF kPanelColour = RGB(28, 32, 40);
const COLORREF kLabelColour = RGB(150, 156, 168);
// Pixels that one click on a scroll bar's arrow scrolls.
constexpr int kScrollLine = 16;

// A window class outlives the windows made from it, so a second panel in the same process finds it
// registered and reuses it. Registering it again would fail.
bool RegisterPanelClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExW(instance, kClassName, &existing))
        return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassExW(&windowClass) != 0;
}

int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

} // namespace

PanelWindow::PanelWindow(ScreenSize panel, HWND owner) : m_panel(panel) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!RegisterPanelClass(instance, &PanelWindow::WindowProc))
        return;
    int stationWidth = ::GetSystemMetrics(SM_CXSCREEN);
    int stationHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Scroll bars where the station is smaller; one bar takes room from the other side.
    bool horizontal = panel.width > stationWidth, vertical = panel.height > stationHeight;
    // With bars 17 pixels thick, a 1280x768 panel on a 1024x768 station needs the horizontal bar,
    // which leaves 751 rows for 768, so the vertical bar is needed too. The next statement makes
    // the same test the other way round and relies on this result.
    vertical =
        vertical || (horizontal && panel.height > stationHeight - ::GetSystemMetrics(SM_CYHSCROLL));
    horizontal =
        horizontal || (vertical && panel.width > stationWidth - ::GetSystemMetrics(SM_CXVSCROLL));
    DWORD style = WS_POPUP | (horizontal ? WS_HSCROLL : 0) | (vertical ? WS_VSCROLL : 0);
    int width = panel.width < stationWidth ? panel.width : stationWidth;
    int height = panel.height < stationHeight ? panel.height : stationHeight;
    // A lone bar is added outside the panel's pixels: an 800x1200 panel on a 1920x1080 station
    // gets a window 817 wide with 17-pixel bars, so its client area keeps all 800 columns.
    if (vertical && !horizontal)
        width += ::GetSystemMetrics(SM_CXVSCROLL);
    if (horizontal && !vertical)
        height += ::GetSystemMetrics(SM_CYHSCROLL);
    wchar_t title[64];
    std::swprintf(title, 64, L"Panel %dx%d", panel.width, panel.height);
    // The object itself travels as the creation parameter, which WindowProc stores on WM_NCCREATE.
    m_hWnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, title, style, 0, 0,
                               width < stationWidth ? width : stationWidth,
                               height < stationHeight ? height : stationHeight, owner, nullptr,
                               instance, this);
    if (!m_hWnd)
        return;
    SetUpScrollBars();
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_hWnd);
}

PanelWindow::~PanelWindow() {
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

// Range and page follow the system's convention that the last position is nMax + 1 - nPage. For a
// panel 1280 wide and a client area of 1007, nMax is 1279 and the last position 273. Where the
// page covers the whole length, there is nothing to scroll.
void PanelWindow::SetUpScrollBars() {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const struct {
        int bar;
        int length;
        int page;
    } bars[] = {{SB_HORZ, m_panel.width, client.right}, {SB_VERT, m_panel.height, client.bottom}};
    for (const auto& bar : bars) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = bar.length - 1;
        info.nPage = static_cast<UINT>(bar.page);
        ::SetScrollInfo(m_hWnd, bar.bar, &info, FALSE);
    }
}

LRESULT CALLBACK PanelWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<PanelWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages, WM_GETMINMAXINFO among them, arrive before WM_NCCREATE, when no object is
    // stored yet.
    if (!window)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // The window can go before the object, for instance with its owner. Clearing the handle
        // makes IsOpen false and keeps the destructor from destroying it a second time.
        window->m_hWnd = nullptr;
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // Messages sent during creation need the handle before CreateWindowExW has returned it.
    if (!window->m_hWnd)
        window->m_hWnd = hwnd;
    return window->HandleMessage(message, wParam, lParam);
}

LRESULT PanelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // OnPaint fills the whole invalid area itself; claiming the erase as done avoids flicker.
        return 1;
    case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wParam));
        return 0;
    // The engineer works the dialogs; the panel itself is only their screen.
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
    }
}

void PanelWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    HBRUSH background = ::CreateSolidBrush(kPanelColour);
    if (background) {
        ::FillRect(dc, &paint.rcPaint, background);
        ::DeleteObject(background);
    }
    // The size in the panel's bottom right corner, where it moves with the scroll.
    wchar_t label[32];
    int length = std::swprintf(label, 32, L"%d \u00d7 %d", m_panel.width, m_panel.height);
    // The corner moves against the scroll: for a 1280 wide panel scrolled by 200, the text ends at
    // 1280 - 200 - 8 = 1072.
    RECT corner{0, 0, m_panel.width - m_scroll.x - 8, m_panel.height - m_scroll.y - 6};
    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kLabelColour);
    ::DrawTextW(dc, label, length, &corner, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &paint);
}

// Both bars come through here, as the SB_LINELEFT family has the same values as SB_LINEUP and its
// kin. m_scroll must hold the new position before the dialogs are handled, because ClipShown works
// from it.
void PanelWindow::OnScroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= kScrollLine;
        break;
    case SB_LINEDOWN:
        position += kScrollLine;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The thumb's position is taken from SCROLLINFO because the message carries only 16 bits
        // of it.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    // SB_BOTTOM and steps past either end are brought back into the range here.
    position = Clamp(position, 0, info.nMax + 1 - static_cast<int>(info.nPage));
    LONG& scroll = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
    int delta = position - scroll;
    if (delta == 0)
        return;
    scroll = position;
    info.fMask = SIF_POS;
    info.nPos = position;
    ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    // The dialogs stay where they are on the panel.
    for (HWND& dialog : m_dialogs) {
        // A dialog that has closed gives up its slot.
        if (dialog && !::IsWindow(dialog))
            dialog = nullptr;
        if (!dialog)
            continue;
        RECT r;
        ::GetWindowRect(dialog, &r);
        ::SetWindowPos(dialog, nullptr, r.left - (bar == SB_HORZ ? delta : 0),
                       r.top - (bar == SB_VERT ? delta : 0), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The region travels with the dialog, so after a move it would show the wrong part until
        // it is cut again.
        ClipShown(dialog);
    }
}

RECT PanelWindow::ShownPanel() const {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    RECT shown{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    RECT panel{origin.x - m_scroll.x, origin.y - m_scroll.y, origin.x - m_scroll.x + m_panel.width,
               origin.y - m_scroll.y + m_panel.height};
    RECT both;
    ::IntersectRect(&both, &shown, &panel);
    return both;
}

// For a panel 800 wide at the station's corner and a dialog 200 wide at x = 700, the region runs
// from -700 to 100 in the dialog's coordinates, so its right half disappears.
void PanelWindow::ClipShown(HWND dialog) const {
    RECT window, shown = ShownPanel();
    ::GetWindowRect(dialog, &window);
    // A window's region is in its own coordinates; the system owns it once set.
    HRGN region = ::CreateRectRgn(shown.left - window.left, shown.top - window.top,
                                  shown.right - window.left, shown.bottom - window.top);
    if (region && !::SetWindowRgn(dialog, region, TRUE))
        ::DeleteObject(region);
}

void PanelWindow::Clip(HWND dialog) {
    if (!m_hWnd)
        return;
    ClipShown(dialog);
    // Takes the first slot that is empty or whose window is gone. When every slot holds a live
    // window, the dialog is cut now but does not follow the scroll.
    for (HWND& kept : m_dialogs)
        if (!kept || !::IsWindow(kept)) {
            kept = dialog;
            return;
        }
}

void PanelWindow::Centre(HWND box) {
    if (!m_hWnd)
        return;
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    RECT r;
    ::GetWindowRect(box, &r);
    ::SetWindowPos(box, nullptr, origin.x - m_scroll.x + (m_panel.width - (r.right - r.left)) / 2,
                   origin.y - m_scroll.y + (m_panel.height - (r.bottom - r.top)) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Cut only after the move, since the region depends on where the box lies. A box larger than
    // the panel gets a negative offset and loses its edges on both sides.
    Clip(box);
}
