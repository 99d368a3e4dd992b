// The library's application object and its own module state.
#pragma once

#include "module_state.h"
#include "win_app.h"

// Overrides nothing: the library has no start-up of its own beyond the framework's.
class CTolvarApp : public CWinApp {};

// The library's module state: its resources are looked up in Tolvar.dll.
CModuleState* TolvarModuleState();
