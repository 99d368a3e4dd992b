# What every Windows binary of both Windows builds gets.
enable_language(RC)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501)
# Nothing but Windows system DLLs at run time: the runtime goes into each binary.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections
                 $<$<CONFIG:Release,MinSizeRel>:-s>)
set(TOLVAR_BIN_DIR ${CMAKE_BINARY_DIR}/bin CACHE PATH "Folder of the Windows binaries")
# The fault-injection twins of the deliverables, whose fault points can fail.
set(TOLVAR_FAULTS_DIR ${TOLVAR_BIN_DIR}/faults)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TOLVAR_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TOLVAR_BIN_DIR})
