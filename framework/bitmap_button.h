// CBitmapButton: an owner-drawn button that shows one of its bitmaps for the
// up, down and focused states. Unlike its namesake it has no disabled image,
// is bound with BindToDlgItem and only sizes itself when asked.
#pragma once

#include <windows.h>

#include "wnd.h"

class CDialog;

class CBitmapButton : public CWnd {
  public:
    CBitmapButton() = default;
    ~CBitmapButton() override;

    // Looks the bitmaps up by name in the current module's resources, without
    // regard to case. A null name means no image for that state. false when
    // an image that was asked for cannot be had.
    bool LoadBitmaps(const char* up, const char* down = nullptr, const char* focus = nullptr);
    // Binds the object to a button of the dialog, whose drawing it then does.
    bool BindToDlgItem(UINT id, CDialog* parent);
    // The size of the up image; false when there is none.
    bool GetImageSize(SIZE& size) const;
    // Makes the button as large as its up image.
    void SizeToContent() const;

    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void FreeBitmaps();
    void Draw(const DRAWITEMSTRUCT& item) const;

    HBITMAP m_up = nullptr;
    HBITMAP m_down = nullptr;
    HBITMAP m_focus = nullptr;
};
