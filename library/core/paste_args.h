// Argument templates of the script functions, for the host's script editor.
#pragma once

#include <cstdint>

// Scratch copy of the name being looked up.
extern char g_pasteName[104];

// Writes name and its argument template into text; returns the offsets of the
// first argument name (high 16 bits: just past it, low 16 bits: its start), or
// 0 for an unknown name, whose text then ends in "(". A null name counts as
// empty; a null text gets nothing and gives 0.
uint32_t PasteArgsTemplate(const char* name, char* text);
