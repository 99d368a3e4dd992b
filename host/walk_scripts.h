// The operator texts and the entry font of each script the walk-through shows.
#pragma once

#include <string>

// Texts in UTF-8; the walk converts them to the code page it runs in.
struct WalkScript {
    const char* name;
    const char* faceName;
    int charSet;
    const char* prompt;
    const char* cur;
    const char* min;
    const char* max;
    const char* entry;
    const char* rangeMessage;
    const char* formatMessage;
    const char* textPrompt;
    const char* recipe;    // the message tag's text before the entry
    const char* newRecipe; // what the operator types
    const char* batch;
};

// Null when there is no script of that name.
const WalkScript* FindWalkScript(const std::string& name);
// The names, separated by blanks, for a usage message.
std::string WalkScriptNames();
// UTF-8 text in the program's ANSI code page.
std::string ToAnsi(const char* utf8);
