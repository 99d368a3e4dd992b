// The test build of the deliverables, in the folder "faults" beside the test
// program, and the exports by which the fault points of its library are made
// to fail.
#pragma once

#include <string>

#include "fault_points.h"

// The path of a file of the test build.
std::string FaultBuildFile(const char* name);

// From now on the nth occurrence of point in the loaded library fails (0:
// none), and its occurrences are counted from 0.
void InjectLibraryFault(FaultPoint point, int nth);
int LibraryFaultOccurrences(FaultPoint point);
