// The longest text that an entry dialog hands to its procedure: the shared
// value buffer holds this many characters and a terminator.
#pragma once

constexpr int kValueBufferChars = 255;
