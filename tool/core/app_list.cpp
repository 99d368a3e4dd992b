/*
 * Limits how many entries of the application list are read and builds the key of an entry.
 */
#include "app_list.h"

#include <cstring>

#include "decimal_text.h"

int AppListEntriesToRead(int appCount) {
    if (appCount < 1)
        return 0;
    return appCount < kMaxAppListEntries ? appCount : kMaxAppListEntries;
}

void AppListKey(int index, char (&key)[16]) {
    char digits[kDecimalChars];
    size_t length = FormatDecimal(index, digits);
    std::strcpy(key, "APP");
    // Entry 12 has two digits and gets three zeros; five digits or more get none.
    for (size_t zeros = length; zeros < 5; ++zeros)
        std::strcat(key, "0");
    std::strcat(key, digits);
}
