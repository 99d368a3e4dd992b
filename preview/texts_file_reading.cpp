/*
 * Reads the texts file in one piece into a fixed buffer, has it parsed, and words any failure for
 * the engineer.
 */
#include "texts_file_reading.h"

#include <windows.h>

#include <cstdio>

#include "core/texts_file.h"
#include "system_handle.h"

namespace {

// One more byte than a file may have, to tell one that is too large.
char g_bytes[kMostTextsFileBytes + 1];

} // namespace

bool ReadTextsFile(const char* path, PreviewTexts& texts, char (&why)[kTextsFileErrorBytes]) {
    // Sharing for writing lets the file be read while an editor still holds it open.
    Handle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD size = 0;
    // An empty file is no failure here; it reaches the parser with size 0.
    if (!file.IsOpen() || !::ReadFile(file.Get(), g_bytes, sizeof g_bytes, &size, nullptr)) {
        std::snprintf(why, sizeof why, "the texts file cannot be read (system error %lu): %.200s",
                      ::GetLastError(), path);
        return false;
    }
    TextsFileRefusal refusal = ParseTextsFile(g_bytes, size, texts);
    if (!refusal.why)
        return true;
    if (refusal.line)
        std::snprintf(why, sizeof why, "line %d of the texts file: %s", refusal.line, refusal.why);
    else
        std::snprintf(why, sizeof why, "the texts file: %s", refusal.why);
    return false;
}
