// The test build of the deliverables, in the folder "faults" beside the test
// program: the same sources with switches and counts of their own. Its
// Tolvar.dll can be loaded beside the product's, to tell how the same code
// laid each dialog out.
#pragma once

#include <windows.h>

#include <string>

#include "tolvar.h"

// The path of a file of the test build.
std::string TestBuildFile(const char* name);

class TestBuild {
  public:
    // Loaded once, after the product's, so that both share one TAGLINK
    // stand-in. A program without it cannot do its work and ends.
    static const TestBuild& Beside();

    // Dialogs laid out after their windows exist, as where no copy of the
    // template can be made.
    void LayOutAfterCreation(bool on) const { m_afterCreation(on ? 1 : 0); }
    struct Figures {
        int planned, afterCreation, checkMoves;
    };
    // Since the last reading.
    Figures TakeFigures() const;
    // From now on the nth occurrence of the fault point numbered point fails
    // (0: none).
    void InjectFault(int point, int nth) const { m_injectFault(point, nth); }

    TolvarExports exports{};

  private:
    TestBuild();
    template <class F> F Export(const char* name) const;

    HMODULE m_module;
    void(__cdecl* m_afterCreation)(int);
    void(__cdecl* m_figures)(int*, int*, int*, int);
    void(__cdecl* m_injectFault)(int, int);
};
