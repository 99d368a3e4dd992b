// The operator texts and the entry font of each script the walk-through shows.
#pragma once

#include <string>
#include <vector>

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
    // Laid out from the right (MirrorLayout=1); only for right-to-left scripts.
    bool mirrorLayout = false;
};

// Null when there is no script of that name.
const WalkScript* FindWalkScript(const std::string& name);
// The names, separated by blanks, for a usage message.
std::string WalkScriptNames();
// Every script, in the order of the gallery.
std::vector<const WalkScript*> WalkScripts();
// UTF-8 text in the program's ANSI code page.
std::string ToAnsi(const char* utf8);
// UTF-8 text in the code page of the script's character set, as a script
// written for that script's panels passes it.
std::string InScriptCodePage(const char* utf8, const WalkScript& script);
