// Places where a test build of the product can be made to fail on purpose, to
// show that each failure ends in a value and never takes the host down. In
// the product FaultInjected is a constant false and costs nothing.
#pragma once

enum class FaultPoint { kAllocation, kBitmap, kDialog, kFont, kCount };

#ifdef TOLVAR_FAULT_INJECTION
// Counts an occurrence of point; true when it is the one chosen to fail.
bool FaultInjected(FaultPoint point);
// From now on the nth occurrence of point fails (1: the next one; 0: none),
// and its occurrences are counted from 0.
void InjectFault(FaultPoint point, int nth);
// Occurrences of point since InjectFault was last called for it.
int FaultOccurrences(FaultPoint point);
#else
constexpr bool FaultInjected(FaultPoint) {
    return false;
}
#endif
