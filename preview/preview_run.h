// One look at an application's dialogs: the real exports of Tolvar.dll called
// with the application's settings, on the chosen screen, with the chosen
// texts, each dialog measured as it shows.
#pragma once

#include <cstddef>

#include "core/preview_report.h"
#include "core/sample_texts.h"
#include "core/screen_size.h"
#include "panel_window.h"
#include "preview_library.h"

struct PreviewChoice {
    const char* appDirectory; // as win.ini would name it
    ScreenSize screen;
    const PreviewTexts* texts;
    bool thisStation;             // the screen is this station's own
    int dotsPerInch = 0;          // of the panel, for the keys' millimetres; 0: this station's
    PanelWindow* panel = nullptr; // where the dialogs show; null: on the station's screen
};

// The samples in the script of the code page in which the library reads the
// application's texts.
const SampleTexts& SamplesForApplication(const char* appDirectory);

// Shows each dialog of kinds and puts into report what it looked like, with
// the code page line and the library's warnings. With close, each dialog is
// closed as soon as it is measured and the warnings are answered unseen;
// else the engineer works the dialogs and the warnings as the operator would.
void RunPreview(const PreviewLibrary& library, const PreviewChoice& choice, const DialogKind* kinds,
                size_t count, bool close, PreviewReport& report);
