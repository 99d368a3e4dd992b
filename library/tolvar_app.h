// The library's application object and its own module state.
#pragma once

#include "module_state.h"
#include "win_app.h"

// The library's own application object, apart from any of its host's: loading
// the library runs its InitInstance. It needs nothing beyond the framework's,
// so it overrides nothing; the class names whose object it is.
class CTolvarApp : public CWinApp {};

// The library's module state: its resources are looked up in Tolvar.dll.
CModuleState* TolvarModuleState();
