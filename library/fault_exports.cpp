// What only the test build of the library exports: a test host chooses which
// occurrence of a fault point fails, and reads how many occurrences it saw.
// Plain C calls, by name.
#include "fault_points.h"
#include "layout_figures.h"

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

extern "C" {

// From now on (nonzero) every dialog is laid out after its window is made,
// the way that needs no copy of the template; 0: as the product does.
__declspec(dllexport) void TolvarLayOutAfterCreation(int on) {
    SetLayoutAfterCreation(on != 0);
}

// The figures since the last reset: dialogs planned, dialogs laid out after
// creation, moves that the check made; reset after reading when reset is nonzero.
__declspec(dllexport) void TolvarLayoutFigures(int* planned, int* afterCreation, int* checkMoves,
                                               int reset) {
    LayoutFigures figures = ReadLayoutFigures();
    *planned = figures.planned;
    *afterCreation = figures.afterCreation;
    *checkMoves = figures.checkMoves;
    if (reset)
        ResetLayoutFigures();
}

} // extern "C"
