// The package's TolvarPreview.exe, which shows an application's dialogs as
// the operator will see them.
#pragma once

#include <windows.h>

// The preview in Varnel's own folder or in its Preview subfolder, as the
// installer and the ZIP place it; false, and an empty path, when neither
// has it.
bool FindPreviewProgram(wchar_t (&program)[MAX_PATH]);

// Starts the preview on the application folder (8-bit, in the system's code
// page) without waiting for it; false when it cannot be started.
bool StartPreview(const wchar_t* program, const char* appDirectory);
