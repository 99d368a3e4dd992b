/*
 * Finds the preview's two libraries in the private folder below the program, loads Tolvar.dll from
 * there and fills in the entry points that the rest of the program calls. Files are checked before
 * anything is loaded, because loading runs a library's code. After that come the exports and,
 * last, the import table, which is changed only in a library known to have the expected functions.
 */
#include "preview_library.h"

#include <cstdio>
#include <cstring>

#include "library_imports.h"
#include "own_tag_store.h"

namespace {

// The program's folder with a trailing backslash, then name; false when the
// path does not fit.
bool PathBesideProgram(const char* name, char (&path)[MAX_PATH]) {
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // When the path is cut short, the function returns the buffer's size, so a length of MAX_PATH
    // counts as failure.
    if (length == 0 || length >= MAX_PATH)
        return false;
    char* slash = std::strrchr(path, '\\');
    size_t folder = slash ? static_cast<size_t>(slash - path) + 1 : 0;
    // The sum leaves out the terminator, hence >=: a folder of 250 characters takes a name of up
    // to 9.
    if (folder + std::strlen(name) >= MAX_PATH)
        return false;
    std::strcpy(path + folder, name);
    return true;
}

bool Exists(const char* path) {
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

// Returns null on success, otherwise a literal to show to the user, which needs no freeing. After
// a failure library may be partly filled and must not be used.
const char* LoadPreviewLibrary(PreviewLibrary& library) {
    char beside[MAX_PATH], tagStore[MAX_PATH], tolvar[MAX_PATH];
    if (!PathBesideProgram("TAGLINK.dll", beside) ||
        !PathBesideProgram(PREVIEW_PRIVATE_FOLDER "\\TAGLINK.dll", tagStore) ||
        !PathBesideProgram(PREVIEW_PRIVATE_FOLDER "\\Tolvar.dll", tolvar))
        return "The program's folder has too long a path.";
    // The preview's own files were copied into a runtime's folder.
    if (Exists(beside) && !IsOwnTagStore(beside))
        return "The TAGLINK.dll beside TolvarPreview.exe is not the preview's own: this is the "
               "panel runtime's folder. Start the preview from its own Preview folder.";
    if (!Exists(tagStore))
        return "TAGLINK.dll is missing in the " PREVIEW_PRIVATE_FOLDER
               " folder beside TolvarPreview.exe: copy the whole Preview folder.";
    if (!IsOwnTagStore(tagStore))
        return "The TAGLINK.dll in the " PREVIEW_PRIVATE_FOLDER
               " folder beside TolvarPreview.exe is not the preview's own: copy the whole "
               "Preview folder again.";
    // Its imports, TAGLINK.dll among them, are looked for in its own folder
    // first, not in the program's.
    HMODULE module = ::LoadLibraryExA(tolvar, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module)
        return "Tolvar.dll in the " PREVIEW_PRIVATE_FOLDER
               " folder beside TolvarPreview.exe cannot be loaded: copy the whole Preview "
               "folder.";
    library.exports = TolvarExportsOf(module);
    // Tolvar.dll has brought its TAGLINK.dll in by now, so it is looked up by name and not loaded
    // again. The handle adds no reference.
    HMODULE tags = ::GetModuleHandleA("TAGLINK.dll");
    // The step through void (*)() avoids a compiler warning about casting between unlike function
    // types.
    library.setTags = tags ? reinterpret_cast<SetPreviewTagsFn>(reinterpret_cast<void (*)()>(
                                 ::GetProcAddress(tags, "SetPreviewTags")))
                           : nullptr;
    const TolvarExports& e = library.exports;
    if (!library.setTags || !e.AlphaEntryNoKey || !e.NumericEntry || !e.NumericEntryNoKey)
        return "Tolvar.dll or its TAGLINK.dll is not the one of this preview.";
    if (!AnswerLibraryLookUps(module))
        return "Tolvar.dll does not look up the application and the screen as this preview "
               "expects.";
    return nullptr;
}
