# add_deliverable(TARGET SHARED|WIN32|CONSOLE OUTPUT_NAME NAME VERSION A.B.C.D
#                 SOURCES ... [LIBRARIES ...] [GENERATED ...]
#                 [FAULT_TWIN] [FAULT_SOURCES ...])
#
# A deliverable, a DLL (SHARED), a windowed program (WIN32) or a console
# program (CONSOLE) named NAME, into
# the bin folder, linked with the framework and LIBRARIES, its memory from the
# framework's allocator only, without the runtime's unwinding tables. Its code
# and resources get its version as VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH
# and VERSION_BUILD (framework/version_text.h makes the texts of them).
#
# With FAULT_TWIN or FAULT_SOURCES, also its fault-injection twin TARGET_faults
# of the same name into bin/faults: the same sources and FAULT_SOURCES, linked
# with framework_faults, whose fault points a test can make fail.
#
# GENERATED: files made at build time that the resources take in (images);
# made once for both, found in their folders by the resource compiler.
# The runtime's unwinding tables, which no deliverable reads, left out.
set(runtime_unwind_tables ${CMAKE_CURRENT_LIST_DIR}/runtime_unwind_tables.ld)

function(add_deliverable target kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "FAULT_TWIN" "OUTPUT_NAME;VERSION"
                          "SOURCES;LIBRARIES;GENERATED;FAULT_SOURCES")
    if(NOT kind MATCHES "^(SHARED|WIN32|CONSOLE)$" OR NOT arg_OUTPUT_NAME OR NOT arg_SOURCES
       OR NOT arg_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$"
       OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_deliverable(${target}): SHARED, WIN32 or CONSOLE, OUTPUT_NAME, "
                            "VERSION A.B.C.D and SOURCES are needed")
    endif()
    string(REPLACE "." ";" numbers ${arg_VERSION})
    list(GET numbers 0 major)
    list(GET numbers 1 minor)
    list(GET numbers 2 patch)
    list(GET numbers 3 build)

    set(variants ${target})
    if(arg_FAULT_TWIN OR arg_FAULT_SOURCES)
        list(APPEND variants ${target}_faults)
    endif()
    if(arg_GENERATED)
        add_custom_target(${target}_generated DEPENDS ${arg_GENERATED})
        set(folders)
        foreach(file ${arg_GENERATED})
            get_filename_component(folder ${file} DIRECTORY)
            list(APPEND folders ${folder})
        endforeach()
        list(REMOVE_DUPLICATES folders)
        foreach(source ${arg_SOURCES})
            if(source MATCHES "\\.rc$")
                set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${arg_GENERATED}")
            endif()
        endforeach()
    endif()

    foreach(variant ${variants})
        if(variant STREQUAL target)
            set(sources ${arg_SOURCES})
            set(framework framework)
            set(folder ${TOLVAR_BIN_DIR})
        else()
            set(sources ${arg_SOURCES} ${arg_FAULT_SOURCES})
            set(framework framework_faults)
            set(folder ${TOLVAR_FAULTS_DIR})
        endif()
        if(kind STREQUAL "SHARED")
            add_library(${variant} SHARED ${sources})
            set_target_properties(${variant} PROPERTIES PREFIX "")
        elseif(kind STREQUAL "CONSOLE")
            add_executable(${variant} ${sources})
        else()
            add_executable(${variant} WIN32 ${sources})
        endif()
        set_target_properties(${variant} PROPERTIES
            OUTPUT_NAME ${arg_OUTPUT_NAME}
            RUNTIME_OUTPUT_DIRECTORY ${folder}
            ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${variant})
        target_compile_definitions(${variant} PRIVATE VERSION_MAJOR=${major}
                                   VERSION_MINOR=${minor} VERSION_PATCH=${patch}
                                   VERSION_BUILD=${build})
        target_link_libraries(${variant} PRIVATE ${arg_LIBRARIES} ${framework}
                              framework_allocation_only)
        target_link_options(${variant} PRIVATE LINKER:-T,${runtime_unwind_tables})
        set_property(TARGET ${variant} APPEND PROPERTY LINK_DEPENDS ${runtime_unwind_tables})
        if(arg_GENERATED)
            target_include_directories(${variant} PRIVATE ${folders})
            add_dependencies(${variant} ${target}_generated)
        endif()
    endforeach()
endfunction()
