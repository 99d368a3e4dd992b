# The native build: every object under AddressSanitizer and UBSan.
set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Coverage marks in every object, so that a fuzzer is led by the code it tests.
    list(APPEND SANITIZE -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${SANITIZE})
add_link_options(${SANITIZE})
