/*
 * Loads a second Tolvar.dll into the test process and fetches the extra functions it exports for
 * tests. Beside() builds the one object at its first use; after that the members call through
 * stored pointers, which the constructor has checked, ending the program if one is missing.
 */
#include "test_build.h"

#include <cstdio>
#include <cstdlib>

#include "tolvar_library.h"

std::string TestBuildFile(const char* name) {
    char program[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, program, sizeof program);
    std::string folder(program, length);
    // The last backslash is kept: "C:\t\run.exe" and the name "a.dll" give "C:\t\faults\a.dll".
    return folder.substr(0, folder.find_last_of('\\') + 1) + "faults\\" + name;
}

const TestBuild& TestBuild::Beside() {
    static const TestBuild build;
    return build;
}

TestBuild::TestBuild() {
    std::string path = TestBuildFile("Tolvar.dll");
    Tolvar();
    m_module = ::LoadLibraryA(path.c_str());
    // LoadLibrary returns the existing handle for a file already loaded, so an equal handle means
    // that this is the product's DLL again.
    if (!m_module || m_module == Tolvar().module) {
        std::fprintf(stderr, "cannot load the test build %s beside Tolvar.dll\n", path.c_str());
        std::exit(1);
    }
    exports = TolvarExportsOf(m_module);
    m_afterCreation = Export<void(__cdecl*)(int)>("TolvarLayOutAfterCreation");
    m_figures = Export<void(__cdecl*)(int*, int*, int*, int)>("TolvarLayoutFigures");
    m_injectFault = Export<void(__cdecl*)(int, int)>("TolvarInjectFault");
}

template <class F> F TestBuild::Export(const char* name) const {
    // Through void(*)() so the compiler accepts the change of function type.
    auto function =
        reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(m_module, name)));
    if (!function) {
        std::fprintf(stderr, "the test build lacks %s\n", name);
        std::exit(1);
    }
    return function;
}

TestBuild::Figures TestBuild::TakeFigures() const {
    Figures f{};
    m_figures(&f.planned, &f.afterCreation, &f.checkMoves, 1);
    return f;
}
