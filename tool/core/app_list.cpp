#include "app_list.h"

#include <cstdio>

int AppListEntriesToRead(int appCount) {
    if (appCount < 1)
        return 0;
    return appCount < kMaxAppListEntries ? appCount : kMaxAppListEntries;
}

std::string AppListKey(int index) {
    char key[16];
    std::snprintf(key, sizeof key, "APP%05d", index);
    return key;
}
