// What only the test build of the library exports: a test host chooses which
// occurrence of a fault point fails, and reads how many occurrences it saw.
// Plain C calls, by name.
#include "fault_points.h"

namespace {
bool IsFaultPoint(int point) {
    return point >= 0 && point < static_cast<int>(FaultPoint::kCount);
}
} // namespace

extern "C" {

// From now on the nth occurrence of point (a FaultPoint) fails; 0: none.
__declspec(dllexport) void TolvarInjectFault(int point, int nth) {
    if (IsFaultPoint(point))
        InjectFault(static_cast<FaultPoint>(point), nth);
}

// Occurrences of point since it was last chosen; -1 for no fault point.
__declspec(dllexport) int TolvarFaultOccurrences(int point) {
    return IsFaultPoint(point) ? FaultOccurrences(static_cast<FaultPoint>(point)) : -1;
}

} // extern "C"
