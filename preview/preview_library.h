// Tolvar.dll loaded from the program's folder, as the panel runtime loads
// it, with the private tag store beside it and its look-ups answered here.
#pragma once

#include "library/tolvar.h"
#include "tag_store/preview_tags.h"

struct PreviewLibrary {
    TolvarExports exports;
    SetPreviewTagsFn setTags;
};

// Null when loaded, else why not, for the engineer. Refuses a folder whose
// TAGLINK.dll is not the preview's own: that is the panel runtime's folder.
const char* LoadPreviewLibrary(PreviewLibrary& library);
