// Which module's resources the framework uses. Unlike its namesake the state
// holds only the resource instance, and there is one current state, not one
// per thread: the framework runs on one user-interface thread. A library called
// by a host switches to its own state for the length of a call, so that its
// dialog templates and bitmaps are found in the library and not in the host.
#pragma once

#include <windows.h>

struct CModuleState {
    HINSTANCE resourceInstance;
};

// The state now current: the process's own until a module switches.
CModuleState* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();

// Makes the process's own state current again, as before any switch. For a
// host thread that ended inside a switch, which never put the previous back.
void AfxForgetModuleStateSwitches();

// Makes a module state current for one scope and restores the previous one.
class CMaintainModuleState {
  public:
    explicit CMaintainModuleState(CModuleState* state);
    ~CMaintainModuleState();
    CMaintainModuleState(const CMaintainModuleState&) = delete;
    CMaintainModuleState& operator=(const CMaintainModuleState&) = delete;

  private:
    CModuleState* m_previous;
};
