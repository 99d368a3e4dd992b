// The FitTexts key on the window: each script text and number measured in
// its control, with that control's font, and the whole layout made wider by
// one factor when one of them does not fit.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "core/scaling.h"
#include "core/text_widening.h"
#include "screen_metrics.h"

#include "wide_text.h"
#include "window_text.h"

// The control's text in font, against the width the control would show text
// in at controlWidth: its borders and the margins it has now kept.
MeasuredText MeasureControlText(HDC dc, HWND control, HFONT font, const CWideText& text,
                                int controlWidth);

// No dialog has more controls with texts to fit.
constexpr size_t kMostTextControls = 8;

// The texts of the controls (numbers of the dialog's children), each in its
// own font, against the controls' widths as the dialog is laid out now, or
// against widths[i] for the ith control where widths (kMostTextControls of
// them) is given and that is positive; false when memory runs out.
bool WideningOfDialog(HWND dialog, std::initializer_list<int> textControls, const int* widths,
                      Widening& widening);

// The texts that a dialog's controls will show, known before its window exists.
class CShownTexts {
  public:
    // The text in the dialog's code page as its control receives it; false
    // when memory runs out.
    bool Add(int id, UINT codePage, const char* text);
    size_t Count() const { return m_count; }
    int Id(size_t i) const { return m_ids[i]; }
    const CWideText& Text(size_t i) const { return m_texts[i]; }

  private:
    int m_ids[kMostTextControls] = {};
    CWideText m_texts[kMostTextControls];
    size_t m_count = 0;
};

// The left and right margins that an edit control of this client width takes
// from font, as far as they can be told before it exists: what the real
// control takes is checked once it does.
int ExpectedEditMargins(HDC dc, HFONT font, int clientWidth);

// Makes every child's left edge and width, and the client width of window
// (the dialog's place, its client width clientWidth), wider by the factor,
// kept within the screen. The dialog is still hidden: nothing is redrawn.
// Returns the dialog's place with it.
WindowPlace WidenDialog(HWND dialog, const WindowPlace& window, int clientWidth,
                        const Widening& widening, const ScreenMetrics& screen);
