// Tolvar.dll's look-ups of the application directory and of the screen's
// size, and its warnings, answered inside this process: the library is
// pointed at the chosen application and screen without any file written.
#pragma once

#include <windows.h>

struct LibraryAnswers {
    // Answers win.ini's [Orvane] ApplicationDirectory; "" reads as none.
    const char* appDirectory;
    // Answers HORZRES and VERTRES.
    int screenWidth;
    int screenHeight;
    // Each warning the library shows goes here; shown too when showWarnings.
    void (*onWarning)(const char* text);
    bool showWarnings;
};

// Puts our answers into the library's import table; false when it does not
// import the three functions as expected. Once per loaded library.
bool AnswerLibraryLookUps(HMODULE library);
// What the answers are from now on; answers holds its texts as long as it is used.
void SetLibraryAnswers(const LibraryAnswers& answers);
