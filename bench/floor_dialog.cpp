/*
 * Rebuilds a dialog template in memory with another font entry and runs it modally with given
 * texts and button bitmaps. ReadDialogLook takes the font and texts from a dialog that is already
 * up; the constructor turns that font's height into a point size and builds the template from it.
 * Open hands the object to Proc through the dialog's init parameter, and Proc passes messages on
 * to the members. The bitmaps live from WM_INITDIALOG to WM_DESTROY, so one object can be opened
 * again and again, but not twice at once.
 */
#include "floor_dialog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

// The increment also steps over the terminating zero, so an empty string moves p by one WORD.
const WORD* SkipString(const WORD* p) {
    while (*p++) {
    }
    return p;
}

// A menu or class field: 0xFFFF and a number, or a string.
const WORD* SkipNameOrNumber(const WORD* p) {
    // An absent menu or class is a single zero WORD, which SkipString passes as an empty string.
    return *p == 0xFFFF ? p + 2 : SkipString(p);
}

// The smallest template point size whose font the dialog manager makes at
// least pixels high on this screen (it asks for -MulDiv(points, dpi, 72)).
WORD PointSizeFor(LONG height) {
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A LOGFONT height is negative when it means character height, so only its size counts. At 96
    // dpi a height of -16 gives 12 points: 11 makes 15 pixels, 12 makes 16.
    int pixels = std::abs(static_cast<int>(height));
    WORD points = 1;
    while (::MulDiv(points, dpi, 72) < pixels)
        ++points;
    return points;
}

// A copy of template id of module whose font entry asks for pointSize and face.
std::vector<BYTE> TemplateWithFont(HMODULE module, int id, WORD pointSize, const wchar_t* face) {
    HRSRC resource =
        ::FindResourceW(module, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_DIALOG));
    const auto* begin =
        resource ? static_cast<const BYTE*>(::LockResource(::LoadResource(module, resource)))
                 : nullptr;
    // Not read until begin has been tested: a missing resource leaves both null and ends in the
    // exit below. In an extended template the second WORD is 0xFFFF, and its fields lie elsewhere.
    const auto* header = reinterpret_cast<const DLGTEMPLATE*>(begin);
    // The library's templates are plain ones with a font entry; no other kind is copied.
    if (!begin || reinterpret_cast<const WORD*>(begin)[1] == 0xFFFF ||
        !(header->style & DS_SETFONT)) {
        std::fprintf(stderr, "template %d is not a plain dialog template with a font\n", id);
        std::exit(1);
    }
    const BYTE* end = begin + ::SizeofResource(module, resource);
    // The fields after the fixed header vary in length, so the font entry can be found only by
    // walking over those before it.
    const WORD* p = reinterpret_cast<const WORD*>(begin + sizeof(DLGTEMPLATE));
    p = SkipNameOrNumber(p); // menu
    p = SkipNameOrNumber(p); // class
    p = SkipString(p);       // caption
    const auto* fontEntry = reinterpret_cast<const BYTE*>(p);
    const WORD* afterFont = SkipString(p + 1); // point size, face
    // Each item starts on a DWORD boundary in memory, so the items move as one block.
    const auto* items = reinterpret_cast<const BYTE*>((reinterpret_cast<uintptr_t>(afterFont) + 3) &
                                                      ~static_cast<uintptr_t>(3));

    // Everything up to the caption is kept, including the item count, which stays right because
    // the items are copied unchanged.
    std::vector<BYTE> copy(begin, fontEntry);
    const auto* size = reinterpret_cast<const BYTE*>(&pointSize);
    copy.insert(copy.end(), size, size + sizeof pointSize);
    const auto* faceBytes = reinterpret_cast<const BYTE*>(face);
    copy.insert(copy.end(), faceBytes, faceBytes + (std::wcslen(face) + 1) * sizeof(wchar_t));
    // Pads to the DWORD boundary the first item needs. With no menu, class or caption, the header
    // and three zeros take 24 bytes; the point size and "DejaVu Sans" bring that to 50, padded to
    // 52.
    copy.resize((copy.size() + 3) & ~static_cast<size_t>(3));
    copy.insert(copy.end(), items, end);
    return copy;
}

} // namespace

DialogLook ReadDialogLook(HWND dialog, const std::vector<int>& controls) {
    // Zeroed first, so a font that cannot be read leaves a height of 0 and an empty face name.
    DialogLook look{};
    auto font = reinterpret_cast<HFONT>(
        ::SendDlgItemMessageW(dialog, controls.empty() ? 0 : controls[0], WM_GETFONT, 0, 0));
    ::GetObjectW(font, sizeof look.font, &look.font);
    for (int id : controls) {
        // Longer texts are cut to 255 characters; a control without text gives an empty string.
        wchar_t text[256] = L"";
        ::GetDlgItemTextW(dialog, id, text, 256);
        look.texts.emplace_back(id, text);
    }
    return look;
}

// m_pointSize must stay declared before m_template, because members are initialised in the order
// of their declaration and the template is built from the point size. The texts are copied, so
// look need not outlive the call.
FloorDialog::FloorDialog(HMODULE library, int templateId, const DialogLook& look,
                         Placement placement, std::vector<ButtonImages> buttons)
    : m_library(library), m_pointSize(PointSizeFor(look.font.lfHeight)),
      m_template(TemplateWithFont(library, templateId, m_pointSize, look.font.lfFaceName)),
      m_texts(look.texts), m_placement(placement), m_buttons(std::move(buttons)) {}

void FloorDialog::Open(HWND owner) {
    ::DialogBoxIndirectParamW(m_library, reinterpret_cast<const DLGTEMPLATE*>(m_template.data()),
                              owner, &FloorDialog::Proc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK FloorDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_INITDIALOG, as the pointer is stored only there.
    auto* floor = reinterpret_cast<FloorDialog*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        floor = reinterpret_cast<FloorDialog*>(lParam);
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        floor->OnInitDialog(dialog);
        return TRUE;
    case WM_DRAWITEM:
        floor->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        // The other commands, such as notifications from edit controls, are taken as handled and
        // leave the dialog open.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            ::EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        if (floor)
            floor->FreeImages();
        return FALSE;
    default:
        return FALSE;
    }
}

void FloorDialog::OnInitDialog(HWND dialog) {
    // m_images gets its entries in the order of m_buttons; OnDrawItem relies on the same index
    // meaning the same button in both.
    for (const ButtonImages& button : m_buttons)
        m_images.push_back({::LoadBitmapW(m_library, button.up),
                            ::LoadBitmapW(m_library, button.down),
                            ::LoadBitmapW(m_library, button.focus)});
    for (const auto& [id, text] : m_texts)
        ::SetDlgItemTextW(dialog, id, text.c_str());
    RECT r;
    ::GetWindowRect(dialog, &r);
    // Centred on the whole primary screen, not on the owner: a dialog 400 pixels wide on a screen
    // of 1920 goes to x = 760. One larger than the screen gets a negative position.
    int x = (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    int y = (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    if (m_placement == Placement::kTopmostCentred)
        ::SetWindowPos(dialog, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
    else
        ::SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void FloorDialog::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (static_cast<UINT>(m_buttons[i].id) != item.CtlID)
            continue;
        HDC memory = ::CreateCompatibleDC(item.hDC);
        // The old bitmap is selected back before the DC goes, since a bitmap still selected into a
        // DC cannot be deleted in FreeImages.
        HGDIOBJ old = ::SelectObject(memory, m_images[i].up);
        const RECT& r = item.rcItem;
        ::BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, 0, 0,
                 SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
}

void FloorDialog::FreeImages() {
    for (const LoadedImages& images : m_images)
        for (HBITMAP image : {images.up, images.down, images.focus})
            ::DeleteObject(image);
    // Emptied so that the next Open fills it from index 0 again; otherwise OnDrawItem would find
    // the deleted handles first.
    m_images.clear();
}
