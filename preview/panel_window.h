// The panel's screen on the station: a plain dark window of the panel's size
// in pixels with its size written in a corner, at the station's top left
// corner, where the library's screen begins. The library places its dialogs
// on the panel's screen in the station's coordinates, so each lies in this
// window where it lies on the panel; every part of it beyond the panel's
// screen is cut away, as the operator would not see it. On a station
// smaller than the panel the window scrolls, and the dialogs with it.
#pragma once

#include <windows.h>

#include "core/screen_size.h"

class PanelWindow {
  public:
    // Shows the window above owner; IsOpen tells whether it could be made.
    PanelWindow(ScreenSize panel, HWND owner);
    ~PanelWindow();
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    bool IsOpen() const { return m_hWnd != nullptr; }

    // Cuts away what of the library's dialog lies beyond the panel's screen.
    void Clip(HWND dialog);
    // Moves a warning of the library to the middle of the panel's screen.
    void Centre(HWND box);

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnScroll(int bar, int request);
    void SetUpScrollBars();
    // The part of the panel's screen that the window shows, in screen coordinates.
    RECT ShownPanel() const;
    void ClipShown(HWND dialog) const;

    static constexpr int kMostDialogs = 4; // an entry, its message, two warnings
    HWND m_hWnd = nullptr;
    ScreenSize m_panel;
    POINT m_scroll{0, 0}; // how far the panel's top left corner lies above and left of the window's
    HWND m_dialogs[kMostDialogs]{};
};
