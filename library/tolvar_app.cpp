#include "tolvar_app.h"

#include <windows.h>

namespace {
CModuleState g_tolvarModuleState{nullptr};
} // namespace

CModuleState* TolvarModuleState() { return &g_tolvarModuleState; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        g_tolvarModuleState.resourceInstance = instance;
    return TRUE;
}
