// The test build of Varnel takes its fault from the environment:
// VARNEL_FAULT=allocation:7 makes the 7th allocation fail, counted from the
// program's start; the other points are bitmap, dialog and font.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "fault_points.h"

namespace {

struct NamedPoint {
    const char* name;
    FaultPoint point;
};

const NamedPoint kPoints[] = {
    {"allocation", FaultPoint::kAllocation},
    {"bitmap", FaultPoint::kBitmap},
    {"dialog", FaultPoint::kDialog},
    {"font", FaultPoint::kFont},
};

struct FaultFromEnvironment {
    FaultFromEnvironment() {
        char setting[32] = "";
        DWORD length = ::GetEnvironmentVariableA("VARNEL_FAULT", setting, sizeof setting);
        const char* colon = std::strchr(setting, ':');
        if (length == 0 || length >= sizeof setting || !colon)
            return;
        size_t nameLength = static_cast<size_t>(colon - setting);
        for (const NamedPoint& p : kPoints)
            if (std::strlen(p.name) == nameLength && std::strncmp(setting, p.name, nameLength) == 0)
                InjectFault(p.point, std::atoi(colon + 1));
    }
};

// Made before the program's entry point runs, so that everything the program
// does is counted.
FaultFromEnvironment g_faultFromEnvironment;

} // namespace
