# The product flags: what the sub-build's binaries get on top of C++20,
# -Wall -Wextra and the Windows flags (static runtime, unused sections dropped,
# stripped in Release).

# LTO as CMake does it for GCC: -flto at compile and link time, and gcc-ar for
# the archives so that the linker sees their symbols.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# Small code; at link time too, where LTO generates it. Comes after, and so
# overrides, the build type's -O.
add_compile_options(-Os)
add_link_options(-Os)
# LTO makes the code at link time: a DLL's link keeps every function that it
# could export, unless each has a section of its own there too, which the
# linker then drops when nothing calls it. Not in programs, where it only pads
# the functions; not -fdata-sections, with which the linker lays zero-filled
# data out in the file's .data instead of .bss.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-ffunction-sections>)
# Nothing thrown can reach a window procedure or the host: no exceptions. The
# binaries run on the one user-interface thread of their program or of the
# host, so function statics need no lock (whose failure would throw), and
# without exceptions no unwinding tables.
add_compile_options(-fno-exceptions -fno-rtti -fno-threadsafe-statics
                    -fno-asynchronous-unwind-tables -fno-unwind-tables)

# A deliverable's memory comes only from the framework's allocator, which
# reports failure as a value: the throwing operator new and new[] become
# undefined references, and so does the runtime's nothrow new, which calls
# them. add_deliverable links this; the TAGLINK stand-in, no deliverable,
# keeps the standard containers.
add_library(framework_allocation_only INTERFACE)
target_link_options(framework_allocation_only INTERFACE -Wl,--wrap=_Znwj -Wl,--wrap=_Znaj)
