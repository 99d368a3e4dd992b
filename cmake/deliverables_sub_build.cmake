# The deliverables, their fault-injection twins and the TAGLINK stand-in need
# the win32 thread model (see CMakeLists.txt), and the test programs the posix
# one: they are built in a sub-build of this tree with a compiler of their own,
# straight into our bin folder. What needs them depends on the target
# "deliverables"; BUILD_ALWAYS lets the sub-build see edits of its sources.
include(ExternalProject)
ExternalProject_Add(deliverables
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/deliverables
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/i686-w64-mingw32.cmake
        -DMINGW_THREAD_MODEL=win32
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DTOLVAR_DELIVERABLES=ON
        -DTOLVAR_BIN_DIR=${TOLVAR_BIN_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${TOLVAR_BIN_DIR}/Tolvar.dll ${TOLVAR_BIN_DIR}/Varnel.exe
                     ${TOLVAR_BIN_DIR}/TAGLINK.dll
                     ${TOLVAR_FAULTS_DIR}/Tolvar.dll ${TOLVAR_FAULTS_DIR}/Varnel.exe
                     ${TOLVAR_BIN_DIR}/preview/TolvarPreview.exe
                     ${TOLVAR_BIN_DIR}/preview/TolvarPreview.com
                     ${TOLVAR_BIN_DIR}/preview/Private/TAGLINK.dll
                     ${TOLVAR_BIN_DIR}/preview/Private/Tolvar.dll)
