/*
 * Decides by the presence of one raw-data resource; a file that cannot be mapped counts as
 * foreign.
 */
#include "own_tag_store.h"

#include <windows.h>

#include "tag_store/preview_tags.h"

bool IsOwnTagStore(const char* path) {
    HMODULE file = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!file)
        return false;
    bool own = ::FindResourceA(file, PREVIEW_STORE_MARK, RT_RCDATA) != nullptr;
    ::FreeLibrary(file);
    return own;
}
