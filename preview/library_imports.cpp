/*
 * Lets the preview answer three system calls of the library: the application folder, the screen's
 * size and the message boxes. AnswerLibraryLookUps finds the three slots in the library's import
 * table and points them at the Answer functions, keeping the old targets for what these pass on.
 * Only calls through that library's table are diverted; the preview's own go to the system as
 * before. The answers themselves lie in g_answers and can be changed between calls.
 */
#include "library_imports.h"

#include <cstring>

#include "settings_format.h"

namespace {

// The library calls in on this program's one user-interface thread.
LibraryAnswers g_answers{"", 0, 0, nullptr, false};

using ProfileStringFn = DWORD(WINAPI*)(LPCSTR, LPCSTR, LPCSTR, LPSTR, DWORD);
using DeviceCapsFn = int(WINAPI*)(HDC, int);
using MessageBoxFn = int(WINAPI*)(HWND, LPCSTR, LPCSTR, UINT);
// Null until Redirect fills them in; the Answer functions rely on that having happened.
ProfileStringFn g_systemProfileString = nullptr;
DeviceCapsFn g_systemDeviceCaps = nullptr;
MessageBoxFn g_systemMessageBox = nullptr;

DWORD WINAPI AnswerProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR text,
                                 DWORD size) {
    // A null section or key lists names: not ours to answer.
    if (!section || !key || ::lstrcmpiA(section, ini::kHostSection) != 0 ||
        ::lstrcmpiA(key, ini::kApplicationDirectoryKey) != 0 || !text || size == 0)
        return g_systemProfileString(section, key, fallback, text, size);
    // The result is the length without the terminator, as GetProfileStringA returns it. With size
    // 4, the folder "C:\App" is cut to "C:\" and the result is 3.
    size_t length = std::strlen(g_answers.appDirectory);
    if (length > size - 1)
        length = size - 1;
    std::memcpy(text, g_answers.appDirectory, length);
    text[length] = '\0';
    return static_cast<DWORD>(length);
}

int WINAPI AnswerDeviceCaps(HDC dc, int index) {
    if (index == HORZRES)
        return g_answers.screenWidth;
    if (index == VERTRES)
        return g_answers.screenHeight;
    // Other values, such as the dots per inch, remain those of the real device.
    return g_systemDeviceCaps(dc, index);
}

int WINAPI AnswerMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (g_answers.onWarning)
        g_answers.onWarning(text ? text : "");
    // A box that is not shown counts as confirmed with OK.
    return g_answers.showWarnings ? g_systemMessageBox(owner, text, caption, type) : IDOK;
}

// The slot of the library's import address table through which it calls
// function of dll, found by name; null when it has none.
void** ImportSlot(HMODULE library, const char* dll, const char* function) {
    // The handle of a loaded module is its base address, to which the offsets in its headers are
    // added.
    auto* base = reinterpret_cast<BYTE*>(library);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress)
        return nullptr;
    for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name; ++entry) {
        // The loader overwrites FirstThunk with addresses, so the function names can only be read
        // through OriginalFirstThunk; an entry without it is passed over.
        if (::lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), dll) != 0 ||
            !entry->OriginalFirstThunk)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        // The two tables run in step: the slot at an index holds the address of the function named
        // at the same index.
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal holds a number where the others hold the offset of a name.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

// The slot's old target goes to system; the slot then calls answer.
template <class F> bool Redirect(void** slot, F& system, F answer) {
    DWORD protection;
    if (!slot || !::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return false;
    // Saved before the slot changes, so that the answer has a function to pass calls on to from
    // its first call.
    system = reinterpret_cast<F>(*slot);
    *slot = reinterpret_cast<void*>(answer);
    ::VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

} // namespace

bool AnswerLibraryLookUps(HMODULE library) {
    // All three slots are looked up before one is changed, so a missing import leaves the library
    // as it was. Call this once for each loading of the library: a second call would save
    // AnswerProfileString as the system's function, and it would then call itself.
    void** profile = ImportSlot(library, "KERNEL32.dll", "GetProfileStringA");
    void** caps = ImportSlot(library, "GDI32.dll", "GetDeviceCaps");
    void** box = ImportSlot(library, "USER32.dll", "MessageBoxA");
    if (!profile || !caps || !box)
        return false;
    return Redirect(profile, g_systemProfileString, &AnswerProfileString) &&
           Redirect(caps, g_systemDeviceCaps, &AnswerDeviceCaps) &&
           Redirect(box, g_systemMessageBox, &AnswerMessageBox);
}

// Until this is called the screen is 0x0 and the folder empty, so it belongs before the library's
// first look-up. New answers need no new redirection.
void SetLibraryAnswers(const LibraryAnswers& answers) {
    g_answers = answers;
}
