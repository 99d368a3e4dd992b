# Cross-compile 32-bit Windows binaries with Debian's MinGW-w64.
# MINGW_THREAD_MODEL picks the compiler's thread model: posix (the default) has
# std::mutex, which GoogleTest needs; win32 needs no winpthread, which saves
# 27 KB in every binary linked with -static.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(MINGW_THREAD_MODEL posix CACHE STRING "MinGW-w64 thread model: posix or win32")
set_property(CACHE MINGW_THREAD_MODEL PROPERTY STRINGS posix win32)
if(NOT MINGW_THREAD_MODEL MATCHES "^(posix|win32)$")
    message(FATAL_ERROR "MINGW_THREAD_MODEL must be posix or win32, not '${MINGW_THREAD_MODEL}'")
endif()

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${MINGW_THREAD_MODEL})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_DLLTOOL i686-w64-mingw32-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
