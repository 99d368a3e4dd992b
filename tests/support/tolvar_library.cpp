/*
 * Loads the library under test once and gives tests control over the tags and the call log in
 * TAGLINK.dll. Tolvar() loads on first use, and the TagLink functions look up their exports by
 * name at each call through Control. That needs TAGLINK.dll to be in the process already, so
 * Reset, which calls Tolvar() itself, belongs before the others. A failed load or lookup aborts
 * the program, while an unknown tag only fails the running test.
 */
#include "tolvar_library.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "taglink_control.h"

namespace {

// Through void(*)() so the compiler accepts the change of function type.
template <class F> F ProcAs(FARPROC proc) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
}

template <class F> F Control(const char* name) {
    // Finds a module that is already loaded and does not load one, so a call made too early ends
    // in the abort below.
    HMODULE taglink = ::GetModuleHandleA("TAGLINK.dll");
    F function = taglink ? ProcAs<F>(::GetProcAddress(taglink, name)) : nullptr;
    if (!function) {
        std::fprintf(stderr, "TAGLINK stand-in lacks %s\n", name);
        std::abort();
    }
    return function;
}

std::string g_tolvarPath = "Tolvar.dll";

} // namespace

// Has an effect only before the first Tolvar() call, as the library loaded then is kept.
void SetTolvarPath(const std::string& path) {
    g_tolvarPath = path;
}

const TolvarLibrary& Tolvar() {
    static const TolvarLibrary library = [] {
        HMODULE module = ::LoadLibraryA(g_tolvarPath.c_str());
        if (!module) {
            std::fprintf(stderr, "cannot load %s: error %lu\n", g_tolvarPath.c_str(),
                         ::GetLastError());
            std::abort();
        }
        return TolvarLibrary{TolvarExportsOf(module), module};
    }();
    return library;
}

namespace TagLink {

void Reset() {
    Tolvar();
    Control<decltype(&TagLinkReset)>("TagLinkReset")();
}

void AddTag(const char* name, int type, double real, const char* text) {
    Control<decltype(&TagLinkAddTag)>("TagLinkAddTag")(name, type, real, text);
}

double Real(const char* name) {
    auto count = Control<decltype(&TagLinkTagCount)>("TagLinkTagCount")();
    auto get = Control<decltype(&TagLinkGetTag)>("TagLinkGetTag");
    for (int i = 0; i < count; ++i) {
        std::vector<char> tagName(100000);
        double real = 0;
        get(i, tagName.data(), static_cast<int>(tagName.size()), nullptr, &real, nullptr, 0);
        if (std::string(tagName.data()) == name)
            return real;
    }
    // Marks the test as failed but does not leave it, so the caller goes on with 0 as the value.
    ADD_FAILURE() << "no tag " << name;
    return 0;
}

std::string Text(const char* name) {
    auto count = Control<decltype(&TagLinkTagCount)>("TagLinkTagCount")();
    auto get = Control<decltype(&TagLinkGetTag)>("TagLinkGetTag");
    for (int i = 0; i < count; ++i) {
        std::vector<char> tagName(100000), text(100000);
        get(i, tagName.data(), static_cast<int>(tagName.size()), nullptr, nullptr, text.data(),
            static_cast<int>(text.size()));
        if (std::string(tagName.data()) == name)
            return text.data();
    }
    ADD_FAILURE() << "no tag " << name;
    return "";
}

void FailSessions(bool on) {
    Control<decltype(&TagLinkSetFailure)>("TagLinkSetFailure")(TAGLINK_FAIL_NO_SESSION, on);
}

void RefuseWrites(const char* name, bool refuse) {
    Control<decltype(&TagLinkRefuseWrites)>("TagLinkRefuseWrites")(name, refuse);
}

std::string Calls() {
    auto getLog = Control<decltype(&TagLinkGetCallLog)>("TagLinkGetCallLog");
    // The first call, without a buffer, gives the length; one more character holds the terminator.
    std::vector<char> log(static_cast<size_t>(getLog(nullptr, 0)) + 1);
    getLog(log.data(), static_cast<int>(log.size()));
    std::istringstream lines(log.data());
    std::string line, calls;
    while (std::getline(lines, line)) {
        if (!calls.empty())
            calls += ' ';
        // A line "Read(a, 1)" adds "Read"; without a parenthesis find gives npos and the whole
        // line is kept.
        calls += line.substr(0, line.find('('));
    }
    return calls;
}

void ClearCalls() {
    Control<decltype(&TagLinkClearCallLog)>("TagLinkClearCallLog")();
}

int OpenHandles() {
    return Control<decltype(&TagLinkOpenHandleCount)>("TagLinkOpenHandleCount")();
}

} // namespace TagLink
