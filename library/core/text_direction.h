// Which way a dialog's texts read and how its controls are laid out for it, as
// far as that needs no window: the RightToLeft and MirrorLayout settings, the
// code page of the texts, and what each control shows.
#pragma once

// The RightToLeft key of TOLVAR.INI: "1" on, "0" off; missing or anything
// else leaves it to the code page of the texts.
enum class RightToLeftSetting { kByCodePage, kOn, kOff };
RightToLeftSetting ReadRightToLeftSetting(const char* text);
// The MirrorLayout key: "1" on, anything else off.
bool ReadMirrorLayoutSetting(const char* text);

// The code pages of right-to-left scripts: Hebrew and Arabic, Windows and ISO.
bool IsRightToLeftCodePage(unsigned codePage);

struct TextDirection {
    bool rightToLeft; // the script's texts read from the right
    bool mirrored;    // the dialog is laid out from the right
};

// A mirrored layout only with right-to-left texts.
TextDirection DecideTextDirection(RightToLeftSetting rightToLeft, bool mirrorLayout,
                                  unsigned codePage);

// What a control shows, for how it is laid out.
enum class ControlRole {
    kOther,      // frames, buttons: they follow the layout
    kScriptText, // a text of the script: prompt, label, message, text entry
    kNumber,     // a number: read left to right in every script
    kKeypadKey,  // a key of the keypad block, whose order on the screen stays
};

enum class TextAlign { kLeft, kCenter, kRight };

// The alignment of a text or number control for the direction. A mirrored
// layout swaps left and right, as for every control; unmirrored, a script
// text aligned left starts at the right, where it begins to be read.
TextAlign DirectedAlign(TextAlign templateAlign, ControlRole role, const TextDirection& direction);

// The left edge of a keypad key in a mirrored layout, given as the template
// has it, such that the keys keep their order on the screen: the key is
// reflected within the block of keys, which the layout then reflects back.
int KeyLeftKeepingOrder(int left, int width, int blockLeft, int blockRight);
