/*
 * Reads NAME=TEXT lines from a block of bytes that needs no final NUL, and lays the texts over
 * others. ParseTextsFile stops at the first bad line and marks each text it stores through
 * inCodePage; PutFileTexts copies just the marked ones. The parser sets marks but never clears
 * them, so the caller must pass texts whose marks are already false.
 */
#include "texts_file.h"

#include <cstring>

#include "ascii_case.h"

namespace {

const char* const kNames[kTextFields] = {"prompt", "current", "minimum", "maximum",
                                         "new",    "range",   "format",  "tag"};

// The field that the name of these bytes names; kTextFields for none.
int FieldNamed(const char* name, size_t length) {
    for (int field = 0; field < kTextFields; ++field) {
        const char* known = kNames[field];
        size_t i = 0;
        while (i < length && known[i] && AsciiLower(name[i]) == known[i])
            ++i;
        // Both must end together: "ne" is a mere beginning of "new" and names nothing.
        if (i == length && !known[i])
            return field;
    }
    return kTextFields;
}

} // namespace

TextsFileRefusal ParseTextsFile(const char* bytes, size_t size, PreviewTexts& texts) {
    if (size > kMostTextsFileBytes)
        return {"the file is larger than 64 KiB", 0};
    // An editor's mark of UTF-8 is not part of the first name.
    if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        bytes += 3;
        size -= 3;
    }
    bool given[kTextFields] = {};
    bool any = false;
    int line = 0;
    for (size_t start = 0; start < size;) {
        ++line;
        const char* end = static_cast<const char*>(std::memchr(bytes + start, '\n', size - start));
        size_t length = (end ? static_cast<size_t>(end - bytes) : size) - start;
        // Without a final LF this lands one past size, which ends the loop.
        size_t next = start + length + 1;
        const char* text = bytes + start;
        start = next;
        if (length && text[length - 1] == '\r')
            --length;
        // The line was counted above, so empty lines do not shift the numbers in refusals.
        if (!length)
            continue;
        // A script's text ends at its first NUL: one inside is not what the file says.
        if (std::memchr(text, '\0', length))
            return {"the line holds a NUL byte", line};
        // The first '=' divides the line, so later ones belong to the text: "new=a=b" gives "a=b".
        // Spaces before it count as part of the name and make it unknown.
        const char* equals = static_cast<const char*>(std::memchr(text, '=', length));
        int field = equals ? FieldNamed(text, static_cast<size_t>(equals - text)) : kTextFields;
        if (field == kTextFields)
            return {"the line does not begin with a known name and '=' (prompt, current, "
                    "minimum, maximum, new, range, format or tag)",
                    line};
        if (given[field])
            return {"the name is given twice", line};
        size_t textLength = length - static_cast<size_t>(equals + 1 - text);
        // An empty text passes, so "tag=" shows nothing in place of the sample; 1023 bytes leave
        // one for the NUL.
        if (textLength > kPreviewTextBytes - 1)
            return {"the text is longer than 1023 bytes", line};
        std::memcpy(texts.texts[field], equals + 1, textLength);
        texts.texts[field][textLength] = '\0';
        texts.inCodePage[field] = true;
        // given is kept apart from inCodePage, so that a repeat is judged by this file alone.
        given[field] = any = true;
    }
    if (!any)
        return {"the file names no text", 0};
    return {nullptr, 0};
}

void PutFileTexts(const PreviewTexts& file, PreviewTexts& texts) {
    for (int field = 0; field < kTextFields; ++field)
        if (file.inCodePage[field]) {
            std::memcpy(texts.texts[field], file.texts[field], kPreviewTextBytes);
            texts.inCodePage[field] = true;
        }
}
