#include "layout_figures.h"

#ifdef TOLVAR_FAULT_INJECTION

namespace {
LayoutFigures g_figures{};
bool g_afterCreation = false;
} // namespace

void RecordLayout(bool planned, int checkMoves) {
    (planned ? g_figures.planned : g_figures.afterCreation) += 1;
    g_figures.checkMoves += checkMoves;
}

LayoutFigures ReadLayoutFigures() {
    return g_figures;
}

void ResetLayoutFigures() {
    g_figures = {};
}

void SetLayoutAfterCreation(bool on) {
    g_afterCreation = on;
}

bool LayoutAfterCreation() {
    return g_afterCreation;
}

#endif
