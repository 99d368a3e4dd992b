// The library's application object and its own module state.
#pragma once

#include "module_state.h"

// The library's module state: its resources are looked up in Tolvar.dll.
CModuleState* TolvarModuleState();
