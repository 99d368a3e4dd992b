// The floor of an entry dialog: the library's own template with the entry font
// already in its font entry, the texts and button images the library shows, and
// placed in one call. What any implementation of the dialog has to pay.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// What a dialog shows, read from it once it is initialised: the texts of the
// given controls and the font of the first of them. (The library gives its
// font to the controls: the dialog window itself keeps the template's.)
struct DialogLook {
    LOGFONTW font;
    std::vector<std::pair<int, std::wstring>> texts;
};

DialogLook ReadDialogLook(HWND dialog, const std::vector<int>& controls);

// The bitmaps of an owner-drawn button, named as in the library's resources.
struct ButtonImages {
    int id;
    const wchar_t* up;
    const wchar_t* down;
    const wchar_t* focus;
};

enum class Placement { kTopmostCentred, kCentred };

class FloorDialog {
  public:
    // Template templateId of library, with the face and the character height
    // of look's font, showing look's texts.
    FloorDialog(HMODULE library, int templateId, const DialogLook& look, Placement placement,
                std::vector<ButtonImages> buttons);

    // Runs the dialog modally until it gets IDOK or IDCANCEL.
    void Open(HWND owner);
    // The point size in the template's font entry.
    WORD PointSize() const { return m_pointSize; }

  private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void FreeImages();

    HMODULE m_library;
    WORD m_pointSize;
    std::vector<BYTE> m_template;
    std::vector<std::pair<int, std::wstring>> m_texts;
    Placement m_placement;
    std::vector<ButtonImages> m_buttons;
    struct LoadedImages {
        HBITMAP up, down, focus;
    };
    // Those of each button while the dialog is open.
    std::vector<LoadedImages> m_images;
};
