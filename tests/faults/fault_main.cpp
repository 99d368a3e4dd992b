// Runs the fault tests with the test build of the library loaded in place of
// the product's.
#include <gtest/gtest.h>

#include "fault_build.h"
#include "tolvar_library.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetTolvarPath(TestBuildFile("Tolvar.dll"));
    return RUN_ALL_TESTS();
}
