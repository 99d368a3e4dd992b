# add_wine_test(NAME NAME COMMAND PROGRAM [ARGUMENT...]
#               [LOCALE LOCALE] [TIMEOUT SECONDS] [SHARDS N]
#               [WORKING_DIRECTORY FOLDER])
#
# A test that runs the Windows program PROGRAM (a target) under Wine, in
# FOLDER (the bin folder when not given), in a Wine prefix and on an X display of its own
# (scripts/wine-test.sh), so that the tests run side by side.
#
# LOCALE: the locale that Wine takes the system code page from (ru_RU.UTF-8
# gives 1251). A case run in a locale of its own is there to run in it: a
# skipped case fails the test.
# TIMEOUT: seconds before ctest ends it; 300 when not given.
# SHARDS: the program's tests split among N processes of their own, tests
# NAME_1ofN to NAME_NofN (GoogleTest's sharding): every test still runs once,
# with all its checks.
function(add_wine_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;LOCALE;TIMEOUT;SHARDS;WORKING_DIRECTORY" "COMMAND")
    if(NOT arg_NAME OR NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_wine_test: NAME and COMMAND are needed")
    endif()
    list(POP_FRONT arg_COMMAND program)
    if(NOT arg_LOCALE)
        set(arg_LOCALE -)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY ${TOLVAR_BIN_DIR})
    endif()

    set(names ${arg_NAME})
    if(arg_SHARDS)
        set(names)
        foreach(shard RANGE 1 ${arg_SHARDS})
            list(APPEND names ${arg_NAME}_${shard}of${arg_SHARDS})
        endforeach()
    endif()
    set(index 0)
    foreach(name ${names})
        add_test(NAME ${name}
                 COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-test.sh ${CMAKE_BINARY_DIR}/wine ${name}
                         ${arg_LOCALE} $<TARGET_FILE:${program}> ${arg_COMMAND}
                 WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
        if(arg_SHARDS)
            set_tests_properties(${name} PROPERTIES ENVIRONMENT
                                 "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
            math(EXPR index "${index} + 1")
        endif()
        if(NOT arg_LOCALE STREQUAL "-")
            set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
        endif()
    endforeach()
endfunction()
