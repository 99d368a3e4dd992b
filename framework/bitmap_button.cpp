/*
 * Loads up to three bitmaps, owns them until they are replaced or the button object goes, and
 * paints one of them whenever WM_DRAWITEM reaches OnChildNotify. Loading and binding do not depend
 * on each other, but SizeToContent needs both an up image and a bound window.
 */
#include "bitmap_button.h"

#include <initializer_list>

#include "dialog.h"
#include "fault_points.h"
#include "module_state.h"

namespace {
HBITMAP LoadNamedBitmap(const char* name) {
    if (!name || FaultInjected(FaultPoint::kBitmap))
        return nullptr;
    // A section in the image's own format is much quicker to make than a
    // bitmap in the screen's, and draws the same.
    return static_cast<HBITMAP>(
        ::LoadImageA(AfxGetResourceHandle(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
} // namespace

CBitmapButton::~CBitmapButton() {
    FreeBitmaps();
}

void CBitmapButton::FreeBitmaps() {
    // Clearing each handle keeps a later load or the destructor from deleting it twice.
    for (HBITMAP* bitmap : {&m_up, &m_down, &m_focus}) {
        if (*bitmap)
            ::DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
}

bool CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus) {
    FreeBitmaps();
    m_up = LoadNamedBitmap(up);
    m_down = LoadNamedBitmap(down);
    m_focus = LoadNamedBitmap(focus);
    // The up image is required even when its name is null. After a failure the images that did
    // load stay in use, while the earlier set is already gone.
    return m_up && (m_down || !down) && (m_focus || !focus);
}

bool CBitmapButton::BindToDlgItem(UINT id, CDialog* parent) {
    HWND button = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    if (!button)
        return false;
    parent->BindControl(*this, button);
    return true;
}

bool CBitmapButton::GetImageSize(SIZE& size) const {
    BITMAP info{};
    if (!m_up || !::GetObjectA(m_up, sizeof info, &info))
        return false;
    size = {info.bmWidth, info.bmHeight};
    return true;
}

void CBitmapButton::SizeToContent() const {
    SIZE size;
    if (GetImageSize(size))
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CBitmapButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_DRAWITEM)
        return false;
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return true;
}

// Being pressed outranks having the focus, since a pressed button often has both. A state without
// an image of its own falls through: pressed and focused with no down image shows the focus image,
// or else the up image.
void CBitmapButton::Draw(const DRAWITEMSTRUCT& item) const {
    HBITMAP image = m_up;
    if ((item.itemState & ODS_SELECTED) && m_down)
        image = m_down;
    else if ((item.itemState & ODS_FOCUS) && m_focus)
        image = m_focus;
    if (!image)
        return;
    HDC memory = ::CreateCompatibleDC(item.hDC);
    // The previous object is selected back before the DC is deleted, so that the image is free for
    // the next drawing or for deletion.
    HGDIOBJ old = ::SelectObject(memory, image);
    // The image is copied unscaled from its top left corner, so a smaller button crops it.
    const RECT& r = item.rcItem;
    ::BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}
