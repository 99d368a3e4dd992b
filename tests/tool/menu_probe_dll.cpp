// The part of the menu probe that runs in the probed process: its message
// hook answers a registered message posted to the window.
#include <windows.h>

#include "menu_probe_shared.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK
    MenuProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // A WH_GETMESSAGE hook also runs for messages that are only peeked at and stay queued.
    // Requiring PM_REMOVE answers once, when the message leaves the queue.
    if (code == HC_ACTION && wParam == PM_REMOVE &&
        msg->message == ::RegisterWindowMessageW(kProbeMessage)) {
        HANDLE mapping = ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, kProbeMapping);
        HANDLE done = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, kProbeDone);
        if (mapping && done) {
            if (auto* answer = static_cast<ProbeAnswer*>(
                    ::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(ProbeAnswer)))) {
                // FALSE asks for the window's current menu; TRUE would reset it and lose added
                // items.
                HMENU menu = ::GetSystemMenu(msg->hwnd, FALSE);
                // If no item has this command, the prober reads an empty string.
                answer->text[0] = L'\0';
                ::GetMenuStringW(menu, static_cast<UINT>(msg->wParam), answer->text,
                                 sizeof answer->text / sizeof answer->text[0], MF_BYCOMMAND);
                ::UnmapViewOfFile(answer);
                ::SetEvent(done);
            }
        }
        if (done)
            ::CloseHandle(done);
        if (mapping)
            ::CloseHandle(mapping);
    }
    // Every message goes on down the hook chain, answered or not.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
