// An uncaught exception ends the program without printing its demangled type:
// this keeps the C++ runtime's demangler out of the binaries, a third of their size.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
