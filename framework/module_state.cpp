#include "module_state.h"

namespace {
CModuleState g_process{nullptr};

CModuleState* ProcessModuleState() {
    if (!g_process.resourceInstance)
        g_process.resourceInstance = ::GetModuleHandleA(nullptr);
    return &g_process;
}

// Switched by each call that a host makes on its user-interface thread, the
// only thread on which the framework runs.
CModuleState* g_current = nullptr;
} // namespace

CModuleState* AfxGetModuleState() {
    return g_current ? g_current : ProcessModuleState();
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->resourceInstance;
}

void AfxForgetModuleStateSwitches() {
    g_current = nullptr;
}

CMaintainModuleState::CMaintainModuleState(CModuleState* state) : m_previous(g_current) {
    g_current = state;
}

CMaintainModuleState::~CMaintainModuleState() {
    g_current = m_previous;
}
