// The preview's private tag store: the two tags its dialogs show, beyond the
// host's tag-access interface that Tolvar.dll calls.
#pragma once

// The resource by which the preview knows its own store from the runtime's
// TAGLINK.dll, read from the file without loading it.
#define PREVIEW_STORE_MARK "PREVIEWTAGSTORE"

#ifndef RC_INVOKED
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The real tag the numeric dialogs show and the message tag the text entry shows.
#define PREVIEW_REAL_TAG "Setpoint"
#define PREVIEW_TEXT_TAG "Recipe"

// Sets both tags' values; text is cut after 255 bytes.
void WINAPI SetPreviewTags(double real, const char* text);
typedef void(WINAPI* SetPreviewTagsFn)(double real, const char* text);

#ifdef __cplusplus
}
#endif
#endif
