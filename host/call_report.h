// What the host tells about one export call.
#pragma once

#include <cstdint>
#include <string>

// "1 (written)", "-3 (tag not found)", ...
std::string ResultText(int result);
// The packed offsets of the first argument name, and the text the editor would paste.
std::string PasteArgsReport(uint32_t result, const std::string& text);
// The call log with one line a call, for a multi-line edit.
std::string WithCrLf(const std::string& lines);
