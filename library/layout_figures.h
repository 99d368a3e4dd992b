// What the test build of the library tells of the layouts it made, for the
// tests and the benchmark, and its switch to lay every dialog out after its
// window exists. In the product these cost nothing.
#pragma once

struct LayoutFigures {
    int planned;       // dialogs made from a copy of their template laid out before
    int afterCreation; // dialogs laid out after their window was made
    int checkMoves;    // windows that the check moved, dialogs and controls
};

#ifdef TOLVAR_FAULT_INJECTION
void RecordLayout(bool planned, int checkMoves);
LayoutFigures ReadLayoutFigures();
void ResetLayoutFigures();
void SetLayoutAfterCreation(bool on);
bool LayoutAfterCreation();
#else
constexpr void RecordLayout(bool, int) {}
constexpr bool LayoutAfterCreation() {
    return false;
}
#endif
