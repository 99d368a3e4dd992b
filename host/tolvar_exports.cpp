#include "tolvar_exports.h"

namespace {

// Through void(*)() so the compiler accepts the change of function type.
template <class F> void Resolve(F& function, FARPROC proc) {
    function = reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
}

template <class F> bool ResolveByName(F& function, HMODULE module, const char* name) {
    Resolve(function, ::GetProcAddress(module, name));
    return function != nullptr;
}

} // namespace

std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

bool LoadTolvar(TolvarExports& exports, TagLinkControl& tagLink, std::string& error) {
    std::string path = ProgramFolder() + "Tolvar.dll";
    HMODULE library = ::LoadLibraryA(path.c_str());
    if (!library) {
        error = "Cannot load " + path + " (error " + std::to_string(::GetLastError()) +
                "). TAGLINK.dll must lie beside it.";
        return false;
    }
    // The panel runtime binds its script functions by the exports' names.
    exports = TolvarExportsOf(library);

    // The TAGLINK that Tolvar loaded, so that the host sets up the very store it reads.
    HMODULE taglink = ::GetModuleHandleA("TAGLINK.dll");
    if (!taglink || !ResolveByName(tagLink.Reset, taglink, "TagLinkReset") ||
        !ResolveByName(tagLink.AddTag, taglink, "TagLinkAddTag") ||
        !ResolveByName(tagLink.TagCount, taglink, "TagLinkTagCount") ||
        !ResolveByName(tagLink.GetTag, taglink, "TagLinkGetTag") ||
        !ResolveByName(tagLink.SetFailure, taglink, "TagLinkSetFailure") ||
        !ResolveByName(tagLink.RefuseWrites, taglink, "TagLinkRefuseWrites") ||
        !ResolveByName(tagLink.GetCallLog, taglink, "TagLinkGetCallLog") ||
        !ResolveByName(tagLink.ClearCallLog, taglink, "TagLinkClearCallLog")) {
        error = "The TAGLINK.dll beside Tolvar.dll is not the stand-in with its control "
                "functions; the demo host needs the stand-in.";
        return false;
    }
    return true;
}
