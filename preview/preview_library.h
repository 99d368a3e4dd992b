// Tolvar.dll loaded from the program's private folder, as the panel runtime
// loads it, with the private tag store beside it and its look-ups answered
// here. No file at the top of the Preview folder bears the name of a
// runtime's file, so that copying the folder's files into a runtime's folder
// replaces none of its own.
#pragma once

#include "library/tolvar.h"
#include "tag_store/preview_tags.h"

struct PreviewLibrary {
    TolvarExports exports;
    SetPreviewTagsFn setTags;
};

// The folder beside TolvarPreview.exe that holds Tolvar.dll and the tag store.
#define PREVIEW_PRIVATE_FOLDER "Private"

// Null when loaded, else why not, for the engineer. Refuses a folder with a
// TAGLINK.dll beside the program that is not the preview's own: that is the
// panel runtime's folder.
const char* LoadPreviewLibrary(PreviewLibrary& library);
