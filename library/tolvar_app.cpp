#include "tolvar_app.h"

#include <windows.h>

namespace {
CModuleState g_tolvarModuleState{nullptr};
CTolvarApp theApp;
} // namespace

CModuleState* TolvarModuleState() {
    return &g_tolvarModuleState;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    // Refuse to load into a process that has no memory left for our windows.
    HLOCAL probe = ::LocalAlloc(LMEM_FIXED, 8192);
    if (!probe)
        return FALSE;
    ::LocalFree(probe);
    g_tolvarModuleState.resourceInstance = instance;
    CMaintainModuleState libraryState(&g_tolvarModuleState);
    return theApp.InitInstance() ? TRUE : FALSE;
}
