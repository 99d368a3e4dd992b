// The FitToScreen key of TOLVAR.INI, which keeps the dialogs on the screen.
#pragma once

// The key as read: on for a number other than 0, of any size and either sign;
// off when it is empty, 0 or not a number (anything but an optional sign and
// decimal digits).
bool FitToScreenSetting(const char* text);

// Whether the text is a number as the switches read one: an optional sign and
// decimal digits. Any other text is passed over, as a missing key.
bool IsSwitchNumber(const char* text);
