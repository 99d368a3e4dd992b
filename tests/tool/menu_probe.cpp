/*
 * Creates the mapping and the event before hooking the window's thread, since the hook procedure
 * only opens them by name, then posts the registered message and waits for the answer. If any step
 * fails or the wait runs out, the returned text is empty.
 */
#include "menu_probe.h"

#include "menu_probe_shared.h"

std::wstring SystemMenuItemText(HWND window, UINT command, int timeoutMs) {
    HMODULE probe = ::LoadLibraryA("menu_probe.dll");
    auto hook = probe ? reinterpret_cast<HOOKPROC>(
                            reinterpret_cast<void (*)()>(::GetProcAddress(probe, "MenuProbeHook")))
                      : nullptr;
    HANDLE mapping = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                          sizeof(ProbeAnswer), kProbeMapping);
    HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, kProbeDone);
    std::wstring text;
    DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    if (hook && mapping && done) {
        if (HHOOK installed = ::SetWindowsHookExW(WH_GETMESSAGE, hook, probe, thread)) {
            ::PostMessageW(window, ::RegisterWindowMessageW(kProbeMessage), command, 0);
            // The hook fills and unmaps the answer before it sets the event, so the text is
            // complete once this wait succeeds. Reading earlier could find a mapping still full of
            // zeros.
            if (::WaitForSingleObject(done, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0) {
                if (auto* answer = static_cast<const ProbeAnswer*>(
                        ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(ProbeAnswer)))) {
                    text = answer->text;
                    ::UnmapViewOfFile(answer);
                }
            }
            ::UnhookWindowsHookEx(installed);
        }
    }
    if (done)
        ::CloseHandle(done);
    if (mapping)
        ::CloseHandle(mapping);
    if (probe)
        ::FreeLibrary(probe);
    return text;
}
