// The exports by which the fault points of the test build's library, loaded
// in the product's place, are made to fail.
#pragma once

#include "fault_points.h"
#include "test_build.h"

// From now on the nth occurrence of point in the loaded library fails (0:
// none), and its occurrences are counted from 0.
void InjectLibraryFault(FaultPoint point, int nth);
int LibraryFaultOccurrences(FaultPoint point);
