/*
 * Turns the outcome of an export call into text for the host's result and log fields.
 */
#include "call_report.h"

#include <cstdio>

std::string ResultText(int result) {
    // Stays for a code without a case: 5 gives "5 (unknown result)".
    const char* meaning = "unknown result";
    switch (result) {
    case 1:
        meaning = "written";
        break;
    case 0:
        meaning = "cancelled";
        break;
    case -1:
        meaning = "bad arguments";
        break;
    case -2:
        meaning = "no tag-access session";
        break;
    case -3:
        meaning = "tag not found";
        break;
    case -4:
        meaning = "wrong tag type";
        break;
    case -5:
        meaning = "write failed";
        break;
    }
    return std::to_string(result) + " (" + meaning + ")";
}

std::string PasteArgsReport(uint32_t result, const std::string& text) {
    char line[160];
    // The end is one past the last character: 0x000F000A gives 10 and 15, so five characters are
    // quoted.
    unsigned first = result & 0xFFFF, end = result >> 16;
    if (result == 0)
        std::snprintf(line, sizeof line, "PasteArgs returned 0: no such script function.");
    else
        std::snprintf(
            line, sizeof line,
            "PasteArgs returned %lu (0x%08lX): first argument at %u to %u, \"%s\".",
            static_cast<unsigned long>(result), static_cast<unsigned long>(result), first, end,
            first <= end && end <= text.size() ? text.substr(first, end - first).c_str() : "");
    // A long argument is cut with the line at 159 characters, but the text after it is whole.
    return std::string(line) + "\r\n" + text;
}

std::string WithCrLf(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        // Expects bare line feeds; one that already follows a carriage return would get a second.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
