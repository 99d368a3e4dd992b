// TolvarHost.exe: the demo host. Loads Tolvar.dll as the panel runtime does and
// calls its exports with the texts typed into its window; with
// "--walk OUTDIR SCRIPT" it walks through every dialog by itself and saves
// screenshots into OUTDIR; with "--walk OUTDIR one-panel" it shows the keypad
// dialog in every script on this one panel, with "--walk OUTDIR small-screen"
// the keypad dialog in a large font on the whole screen, without and with
// FitToScreen, with "--walk OUTDIR fit-texts" the numeric dialog with long
// German texts, without and with FitTexts.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "demo_tags.h"
#include "host_dialog.h"
#include "tolvar_exports.h"
#include "walk.h"

namespace {

// A walk that hangs ends the process, so that a script waiting for it never hangs.
const DWORD kWalkTimeLimitMs = 240000;

int Fail(const std::string& text) {
    ::MessageBoxA(nullptr, text.c_str(), "Tolvar demo host", MB_OK | MB_ICONWARNING);
    return 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HostSetup setup{};
    std::string error;
    if (!LoadTolvar(setup.exports, setup.tagLink, error))
        return Fail(error);

    bool walking = __argc >= 2 && std::string(__argv[1]) == "--walk";
    if (!walking) {
        SetUpDemoTags(setup.tagLink, {"Recipe A", "B-0042"});
        setup.argumentsIni = ProgramFolder() + "TolvarHost.ini";
        return RunHostDialog(setup);
    }

    WalkOptions walk;
    const std::string walkName = __argc == 4 ? __argv[3] : "";
    walk.onePanel = walkName == "one-panel";
    walk.smallScreen = walkName == "small-screen";
    walk.fitTexts = walkName == "fit-texts";
    walk.script = walk.onePanel || walk.smallScreen || walk.fitTexts ? WalkScripts().front()
                                                                     : FindWalkScript(walkName);
    if (!walk.script)
        return Fail("Usage: TolvarHost.exe [--walk OUTDIR SCRIPT], SCRIPT one of: " +
                    WalkScriptNames() + " one-panel small-screen fit-texts");
    walk.outDirectory = __argv[2];
    std::string varnel = ProgramFolder() + "Varnel.exe";
    if (::GetFileAttributesA(varnel.c_str()) != INVALID_FILE_ATTRIBUTES)
        walk.varnelPath = varnel;
    std::string preview = ProgramFolder() + "preview\\TolvarPreview.exe";
    if (::GetFileAttributesA(preview.c_str()) != INVALID_FILE_ATTRIBUTES)
        walk.previewPath = preview;
    SetUpDemoTags(setup.tagLink, {ToAnsi(walk.script->recipe), ToAnsi(walk.script->batch)});
    setup.driver = [&walk](HWND window) { return RunWalk(window, walk); };
    std::thread([] {
        ::Sleep(kWalkTimeLimitMs);
        ::TerminateProcess(::GetCurrentProcess(), 99);
    }).detach();
    return RunHostDialog(setup);
}
