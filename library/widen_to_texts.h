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

// The whole text of the control; false when memory runs out.
bool ReadControlText(HWND control, CWideText& text);

// The control's text in font, against the width the control would show text
// in at controlWidth: its borders and the margins it has now kept.
MeasuredText MeasureControlText(HDC dc, HWND control, HFONT font, const CWideText& text,
                                int controlWidth);

// No dialog has more controls with texts to fit.
constexpr size_t kMostTextControls = 8;

// The texts of the controls (numbers of the dialog's children) as the dialog
// is laid out now, each in its own font; false when memory runs out.
bool WideningOfDialog(HWND dialog, std::initializer_list<int> textControls, Widening& widening);

// Makes every child's left edge and width, and the client width of window
// (the dialog's place, its client width clientWidth), wider by the factor,
// kept within the screen. The dialog is still hidden: nothing is redrawn.
// Returns the dialog's place with it.
WindowPlace WidenDialog(HWND dialog, const WindowPlace& window, int clientWidth,
                        const Widening& widening, const ScreenMetrics& screen);
