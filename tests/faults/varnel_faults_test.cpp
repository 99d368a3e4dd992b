// The test build of Varnel failing at each occurrence of a fault point in
// turn along its start: the engineer is told why and the program ends
// cleanly with nothing written; once the start goes by the point, the main
// dialog opens as usual.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "app_directory.h"
#include "fault_build.h"
#include "host_profile.h"
#include "varnel_process.h"

namespace {

// The fault of the programs started while the object lives.
class FaultEnvironment {
  public:
    explicit FaultEnvironment(const std::string& fault) {
        ::SetEnvironmentVariableA("VARNEL_FAULT", fault.c_str());
    }
    ~FaultEnvironment() { ::SetEnvironmentVariableA("VARNEL_FAULT", nullptr); }
    FaultEnvironment(const FaultEnvironment&) = delete;
    FaultEnvironment& operator=(const FaultEnvironment&) = delete;
};

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first window the program shows: its main dialog or a message box; null
// after a failure when it shows neither.
HWND FirstWindow(const VarnelProcess& varnel) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (HWND window = varnel.Driver().FindDialog("Varnel")) {
            varnel.Driver().WaitForIdle();
            // The main dialog shows while it opens: one that failed meanwhile
            // is gone by now.
            if (::IsWindow(window) && ::IsWindowVisible(window))
                return window;
            continue;
        }
        if (varnel.WaitForExit(5)) {
            ADD_FAILURE() << "ended without a window, exit code 0x" << std::hex
                          << varnel.ExitCode();
            return nullptr;
        }
    }
    ADD_FAILURE() << "no window in 10 s";
    return nullptr;
}

// What the main dialog shows: the font fields and the application list.
std::string Shown(HWND dialog) {
    std::string shown = VarnelProcess::FontFields(dialog) + " list";
    for (int i = 0; i < VarnelProcess::ListCount(dialog); ++i)
        shown += " " + VarnelProcess::ListText(dialog, i);
    return shown + " selected " + std::to_string(VarnelProcess::ListSelection(dialog));
}

struct VarnelFaultCase {
    const char* name;
    const char* point; // as the environment names it
    const char* message;
};

void PrintTo(const VarnelFaultCase& c, std::ostream* os) {
    *os << c.name;
}

// No start comes near this many occurrences of a point.
const int kMostOccurrences = 300;

class VarnelFault : public testing::TestWithParam<VarnelFaultCase> {
  protected:
    void SetUp() override {
        // Two applications, the second current and with its font stored.
        install.SetListKey("AppCount", "2");
        install.SetListKey("APP00000", other.Path());
        install.SetListKey("APP00001", current.Path());
        current.SetSetting("FontSetting", "DejaVu Serif,12,0,1,1,0");
        current.SetSetting("Height", "-16");
        current.SetSetting("Weight", "700");
        current.SetSetting("FaceName", "DejaVu Serif");
    }

    InstallDirectory install;
    AppDirectory other;
    AppDirectory current; // made last: the host's current application
};

TEST_P(VarnelFault, EachOccurrenceAlongTheStartEndsTheProgramWithItsMessage) {
    const VarnelFaultCase& c = GetParam();
    const std::string settings = FileText(current.SettingsFile());
    std::string usual;
    {
        VarnelProcess varnel(TestBuildFile("Varnel.exe"));
        HWND dialog = varnel.MainDialog();
        usual = Shown(dialog);
        EXPECT_EQ(usual, "DejaVu Serif|12|Underline Bold list " + other.Path() + " " +
                             current.Path() + " selected 1");
        DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit());
    }
    int nth = 1;
    for (; nth < kMostOccurrences; ++nth) {
        SCOPED_TRACE(testing::Message() << c.point << ":" << nth);
        FaultEnvironment fault(c.point + (":" + std::to_string(nth)));
        VarnelProcess varnel(TestBuildFile("Varnel.exe"));
        HWND window = FirstWindow(varnel);
        if (!window)
            break;
        bool opened = VarnelProcess::IsMainDialog(window);
        if (opened) {
            EXPECT_EQ(Shown(window), usual);
            DialogDriver::Click(window, IDCANCEL);
        } else {
            EXPECT_EQ(DialogDriver::MessageBoxText(window), c.message);
            DialogDriver::Click(window, IDOK);
        }
        ASSERT_TRUE(varnel.WaitForExit());
        EXPECT_EQ(varnel.ExitCode(), 0u);
        EXPECT_EQ(FileText(current.SettingsFile()), settings);
        EXPECT_FALSE(FileExists(other.SettingsFile()));
        if (opened)
            break;
    }
    EXPECT_GT(nth, 1) << "the start never came to the fault point";
    std::printf("%s: the main dialog opens past %d occurrences\n", c.name, nth - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VarnelFault,
    testing::Values(VarnelFaultCase{"Allocation", "allocation", "Not enough memory!"},
                    VarnelFaultCase{"Bitmap", "bitmap", "Button images not found!"},
                    VarnelFaultCase{"Dialog", "dialog", "Not enough memory!"}),
    [](const testing::TestParamInfo<VarnelFaultCase>& info) { return info.param.name; });

} // namespace
