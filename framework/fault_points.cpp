/*
 * Counts the calls made for each fault point and singles out one to fail.
 */
#include "fault_points.h"

#ifdef TOLVAR_FAULT_INJECTION

namespace {
struct Fault {
    int nth;
    int seen;
};
Fault g_faults[static_cast<int>(FaultPoint::kCount)];
} // namespace

bool FaultInjected(FaultPoint point) {
    Fault& fault = g_faults[static_cast<int>(point)];
    // Counted before comparing, so nth 0 matches no call.
    return ++fault.seen == fault.nth;
}

void InjectFault(FaultPoint point, int nth) {
    g_faults[static_cast<int>(point)] = {nth, 0};
}

int FaultOccurrences(FaultPoint point) {
    return g_faults[static_cast<int>(point)].seen;
}

#endif
