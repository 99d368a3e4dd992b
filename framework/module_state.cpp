#include "module_state.h"

namespace {
CModuleState* ProcessModuleState() {
    static CModuleState state{GetModuleHandleA(nullptr)};
    return &state;
}

thread_local CModuleState* t_current = nullptr;
} // namespace

CModuleState* AfxGetModuleState() {
    return t_current ? t_current : ProcessModuleState();
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->resourceInstance;
}

CMaintainModuleState::CMaintainModuleState(CModuleState* state) : m_previous(t_current) {
    t_current = state;
}

CMaintainModuleState::~CMaintainModuleState() {
    t_current = m_previous;
}
