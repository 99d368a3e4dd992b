// The entry point of a framework program: hand over to the application object.
// Linked into each program as an object of its own, so that the runtime's
// startup finds it (an archive member would not be pulled in).
#include "win_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Our programs are dialog-based: InitInstance does all the work and returns
    // false, so no message loop follows.
    if (CWinApp* app = AfxGetApp())
        app->InitInstance();
    return 0;
}
