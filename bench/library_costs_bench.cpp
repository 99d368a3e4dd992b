// The costs that open no dialog: reading the settings file, one PasteArgs
// call, loading the library, and the sizes of the binaries. Each figure is
// printed beside a baseline measured in the same run; no pass or fail.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app_directory.h"
#include "font_settings.h"
#include "tolvar_library.h"

namespace {

double Now() {
    static const double ticksPerUs = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1e6;
    }();
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / ticksPerUs;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Median over rounds of the mean time of one call in microseconds; calls
// shorter than the clock's grain are timed in batches.
double MicrosPerCall(const std::function<void()>& call, int batch, int rounds = 21) {
    call(); // first-use costs out of the figures
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        double start = Now();
        for (int i = 0; i < batch; ++i)
            call();
        times.push_back((Now() - start) / batch);
    }
    return Median(times);
}

// The same for a call that needs a preparation, untimed, before each time.
double MicrosPerPreparedCall(const std::function<void()>& prepare,
                             const std::function<void()>& call, int rounds = 21) {
    prepare();
    call();
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        prepare();
        double start = Now();
        call();
        times.push_back(Now() - start);
    }
    return Median(times);
}

void Row(const char* what, double us, const char* baseline, double baseUs) {
    std::printf("  %-34s %10.3f us   %-34s %10.3f us   ratio %6.2f\n", what, us, baseline, baseUs,
                us / baseUs);
}

std::string ProgramDirectory() {
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string directory(path);
    return directory.substr(0, directory.find_last_of('\\') + 1);
}

void PrintSize(const std::string& directory, const char* file, const char* goal) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA((directory + file).c_str(), GetFileExInfoStandard, &data)) {
        std::printf("  %-12s missing\n", file);
        return;
    }
    double kib = static_cast<double>(data.nFileSizeLow) / 1024;
    std::printf("  %-12s %8lu bytes = %6.1f KiB   goal %s\n", file, data.nFileSizeLow, kib, goal);
}

// Before anything else has loaded the library, so that each round really maps
// and initialises it and its TAGLINK.dll, and unmaps both again.
void MeasureLoading() {
    auto load = [](const char* name) {
        return [name] {
            HMODULE module = ::LoadLibraryA(name);
            if (!module) {
                std::fprintf(stderr, "cannot load %s: error %lu\n", name, ::GetLastError());
                std::exit(1);
            }
            ::FreeLibrary(module);
        };
    };
    double tolvar = MicrosPerCall(load("Tolvar.dll"), 1, 51);
    bool unloaded = !::GetModuleHandleA("Tolvar.dll") && !::GetModuleHandleA("TAGLINK.dll");
    double taglink = MicrosPerCall(load("TAGLINK.dll"), 1, 51);
    std::printf("Loading (LoadLibrary then FreeLibrary, median of 51)%s\n",
                unloaded ? "" : "  [warning: a module stayed loaded]");
    Row("Tolvar.dll with its TAGLINK.dll", tolvar, "TAGLINK.dll alone", taglink);
}

void MeasureSettingsReading() {
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-16");
    app.SetSetting("Weight", "700");
    const std::string file = app.SettingsFile();
    // A reading that fails would wait for the operator to close its warning.
    char directory[255] = "";
    ::GetProfileStringA("Orvane", "ApplicationDirectory", "", directory, sizeof directory);
    char face[LF_FACESIZE] = "";
    ::GetPrivateProfileStringA("Tolvar", "FaceName", "", face, sizeof face, file.c_str());
    if (app.Path() != directory || std::strcmp(face, "DejaVu Sans") != 0) {
        std::fprintf(stderr, "the settings file cannot be read back\n");
        std::exit(1);
    }
    auto readSettings = [] {
        EntrySettings settings{};
        ReadFontSettings(settings);
    };
    double unchanged = MicrosPerCall(readSettings, 20);
    // What a dialog pays: two readings, of a file changed since the last
    // dialog (the first after a change) or of an unchanged one.
    auto dialogReadings = [&] {
        readSettings();
        readSettings();
    };
    bool bold = false;
    auto changeFile = [&] {
        bold = !bold;
        ::WritePrivateProfileStringA("Tolvar", "Weight", bold ? "700" : "400", file.c_str());
    };
    double firstDialog = MicrosPerPreparedCall(changeFile, dialogReadings);
    double laterDialog = MicrosPerPreparedCall([] {}, dialogReadings);
    // A file larger than any the reader holds in memory is read key by key each time.
    ::WritePrivateProfileStringA("Notes", "Padding", std::string(5000, 'x').c_str(), file.c_str());
    double keyByKey = MicrosPerCall(readSettings, 20);
    double oneKey = MicrosPerCall(
        [&] {
            char value[LF_FACESIZE];
            ::GetPrivateProfileStringA("Tolvar", "FaceName", "", value, sizeof value, file.c_str());
        },
        20);
    std::printf("Reading the settings file (readable TOLVAR.INI; the library's own reader\n"
                "compiled into this program, as it is not exported; each entry dialog reads it\n"
                "twice): 1 win.ini read and the file's bytes when the file is unchanged; a\n"
                "changed file's keys parsed from the bytes read; a file too large to hold read\n"
                "key by key where it is\n");
    Row("ReadFontSettings, unchanged file", unchanged, "GetPrivateProfileString, 1 key", oneKey);
    Row("ReadFontSettings, key by key", keyByKey, "GetPrivateProfileString, 1 key", oneKey);
    Row("2 readings, first dialog", firstDialog, "GetPrivateProfileString, 1 key", oneKey);
    Row("2 readings, later dialog", laterDialog, "GetPrivateProfileString, 1 key", oneKey);
    std::printf("The first dialog after a change against a later one (goal: at most 1.5)\n");
    Row("2 readings, first dialog", firstDialog, "2 readings, later dialog", laterDialog);
}

// Keeps the compiler from folding the baseline's copies away.
void (*volatile g_copy)(char*, const char*, const char*) = [](char* out, const char* name,
                                                              const char* rest) {
    std::strcpy(out, name);
    std::strcat(out, rest);
};

void MeasurePasteArgs(const TolvarLibrary& lib) {
    const char* name = "MLNoKeyDialogValueEntryEx"; // the last name looked up
    char text[256] = "";
    lib.PasteArgs(name, text);
    const std::string rest = text + std::strlen(name);
    double paste = MicrosPerCall([&] { lib.PasteArgs(name, text); }, 20000);
    double copy = MicrosPerCall([&] { g_copy(text, name, rest.c_str()); }, 20000);
    std::printf("PasteArgs through the export (\"%s\")\n", name);
    Row("PasteArgs", paste, "strcpy+strcat of the same text", copy);
}

} // namespace

int main() {
    char previous[255] = "";
    bool hadDirectory =
        ::GetProfileStringA("Orvane", "ApplicationDirectory", "", previous, sizeof previous) > 0;
    MeasureLoading();
    MeasureSettingsReading();
    MeasurePasteArgs(Tolvar());
    std::printf("Sizes (C++ runtime linked in)\n");
    const std::string directory = ProgramDirectory();
    PrintSize(directory, "Tolvar.dll", "< 72 KiB");
    PrintSize(directory, "Varnel.exe", "< 64 KiB");
    SetApplicationDirectory(hadDirectory ? previous : nullptr);
    return 0;
}
