/*
 * Fills a PreviewLibrary from the two DLLs in the program's own folder, named by full path. The
 * tag store is judged before Tolvar.dll is loaded, because that load is what brings TAGLINK.dll
 * into the process. Exports are checked next and the look-ups are redirected last; the first step
 * that fails gives the text to show.
 */
#include "preview_library.h"

#include <cstring>

#include "library_imports.h"
#include "own_tag_store.h"

namespace {

// The program's folder with a trailing backslash, then name; false when the
// path does not fit.
bool PathBesideProgram(const char* name, char (&path)[MAX_PATH]) {
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that was cut returns the buffer's size, so MAX_PATH itself already means too long.
    if (length == 0 || length >= MAX_PATH)
        return false;
    char* slash = std::strrchr(path, '\\');
    size_t folder = slash ? static_cast<size_t>(slash - path) + 1 : 0;
    // Equality is refused too, as the terminating zero needs a byte: of 260, folder and name may
    // fill 259.
    if (folder + std::strlen(name) >= MAX_PATH)
        return false;
    std::strcpy(path + folder, name);
    return true;
}

} // namespace

const char* LoadPreviewLibrary(PreviewLibrary& library) {
    char tagStore[MAX_PATH], tolvar[MAX_PATH];
    if (!PathBesideProgram("TAGLINK.dll", tagStore) || !PathBesideProgram("Tolvar.dll", tolvar))
        return "The program's folder has too long a path.";
    if (::GetFileAttributesA(tagStore) == INVALID_FILE_ATTRIBUTES)
        return "TAGLINK.dll is missing beside TolvarPreview.exe: copy the whole Preview folder.";
    if (!IsOwnTagStore(tagStore))
        return "The TAGLINK.dll beside TolvarPreview.exe is not the preview's own: this is the "
               "panel runtime's folder. Start the preview from its own Preview folder.";
    HMODULE module = ::LoadLibraryA(tolvar);
    if (!module)
        return "Tolvar.dll beside TolvarPreview.exe cannot be loaded: copy the whole Preview "
               "folder.";
    library.exports = TolvarExportsOf(module);
    // Asks for the copy already in the process, the one Tolvar.dll uses, instead of loading one.
    HMODULE tags = ::GetModuleHandleA("TAGLINK.dll");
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
