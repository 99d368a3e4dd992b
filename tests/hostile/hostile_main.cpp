// Runs the hostile-input tests. A fault inside the library would end the
// process: the filter names the test and the fault before it does.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

LONG WINAPI ReportFault(EXCEPTION_POINTERS* info) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "FAULT 0x%08lx at %p in %s.%s\n", info->ExceptionRecord->ExceptionCode,
                 info->ExceptionRecord->ExceptionAddress, test ? test->test_suite_name() : "-",
                 test ? test->name() : "-");
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 99);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

int main(int argc, char** argv) {
    ::SetUnhandledExceptionFilter(&ReportFault);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
