#include "paste_args.h"

#include <cstring>

char g_pasteName[104];

namespace {

struct ScriptFunction {
    const char* name;
    const char* argumentTemplate;
    uint32_t result;
};

const char kNumericArgs[] =
    "(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,txtNew,Msg1,Msg2);";
const char kStringArgs[] = "(MessageTag_Text, UserPrompt_Text);";

const ScriptFunction kScriptFunctions[] = {
    {"MLDialogValueEntry", kNumericArgs, 0x00190013},
    {"MLNoKeyDialogStringEntry", kStringArgs, 0x00280019},
    {"MLNoKeyDialogValueEntry", kNumericArgs, 0x001E0018},
    {"MLDialogValueEntryEx",
     "(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,txtNew,Msg1,Msg2,X,Y);", 0x001B0015},
    // The Ex forms of these two keep the templates of their plain forms.
    {"MLNoKeyDialogStringEntryEx", kStringArgs, 0x002A001B},
    {"MLNoKeyDialogValueEntryEx", kNumericArgs, 0x0020001A},
};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (AsciiLower(*a) != AsciiLower(*b))
            return false;
    return *a == *b;
}

} // namespace

uint32_t PasteArgsTemplate(const char* name, char* text) {
    // No buffer, nowhere to write: offsets into it would mean nothing.
    if (!text)
        return 0;
    if (!name)
        name = "";
    // A name that does not fit the scratch buffer is longer than every known
    // name, so it can match none: keep it out of the buffer altogether.
    bool fits = std::strlen(name) < sizeof g_pasteName;
    if (fits)
        std::strcpy(g_pasteName, name);
    std::strcpy(text, name);
    if (fits)
        for (const ScriptFunction& function : kScriptFunctions)
            if (EqualIgnoringAsciiCase(g_pasteName, function.name)) {
                std::strcat(text, function.argumentTemplate);
                return function.result;
            }
    std::strcat(text, "(");
    return 0;
}
