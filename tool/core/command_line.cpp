#include "core/command_line.h"

#include <cwchar>

bool AppendQuotedArgument(wchar_t* line, size_t lineChars, const wchar_t* text) {
    size_t start = std::wcslen(line);
    size_t length = start;
    auto put = [&](wchar_t c, size_t count) {
        for (; count > 0; --count) {
            if (length + 1 >= lineChars)
                return false;
            line[length++] = c;
        }
        return true;
    };
    bool fits = put(L' ', 1) && put(L'"', 1);
    for (const wchar_t* c = text; fits; ++c) {
        size_t backslashes = 0;
        for (; *c == L'\\'; ++c)
            ++backslashes;
        // Before a quote, ours at the end or one of the text, each backslash
        // is doubled, and the text's quote is escaped.
        if (!*c) {
            fits = put(L'\\', 2 * backslashes) && put(L'"', 1);
            break;
        }
        if (*c == L'"')
            fits = put(L'\\', 2 * backslashes + 1) && put(L'"', 1);
        else
            fits = put(L'\\', backslashes) && put(*c, 1);
    }
    line[fits ? length : start] = L'\0';
    return fits;
}
