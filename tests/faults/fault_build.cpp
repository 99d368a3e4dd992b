#include "fault_build.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tolvar_library.h"

namespace {

template <class F> F Export(const char* name) {
    // Through void(*)() so the compiler accepts the change of function type.
    auto function =
        reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(Tolvar().module, name)));
    if (!function) {
        std::fprintf(stderr, "the loaded Tolvar.dll is no test build: it lacks %s\n", name);
        std::abort();
    }
    return function;
}

} // namespace

void InjectLibraryFault(FaultPoint point, int nth) {
    Export<void (*)(int, int)>("TolvarInjectFault")(static_cast<int>(point), nth);
}

int LibraryFaultOccurrences(FaultPoint point) {
    return Export<int (*)(int)>("TolvarFaultOccurrences")(static_cast<int>(point));
}
