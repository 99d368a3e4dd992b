// Stands in for TolvarPreview.exe where Varnel looks for it: writes the
// arguments it was started with, as the C runtime splits them for the real
// preview, one a line, into arguments.txt beside itself, and ends.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char program[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, program, sizeof program);
    std::string file = program;
    file = file.substr(0, file.rfind('\\') + 1) + "arguments.txt";
    // Written whole under another name first, so that a reader never sees half.
    std::string partial = file + ".part";
    FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return 1;
    for (int i = 1; i < __argc; ++i)
        std::fprintf(out, "%s\n", __argv[i]);
    std::fclose(out);
    return ::MoveFileA(partial.c_str(), file.c_str()) ? 0 : 1;
}
