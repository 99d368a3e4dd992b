// TOLVAR.INI and the host's profile entries that lead to it: the one
// description of the format, which the library and the preview read and the
// settings tool writes. Plain names and sizes, no windows.
#pragma once

#include <cstddef>

namespace ini {

// The host's win.ini: its current application directory, and the folder of
// its installation, which holds the list of its applications.
inline constexpr char kHostSection[] = "Orvane";
inline constexpr char kApplicationDirectoryKey[] = "ApplicationDirectory";
inline constexpr char kInstallSection[] = "Orvane Install";
inline constexpr char kInstallDirectoryKey[] = "InstallDirectory";
// Profile texts of the host are read into buffers of this size: at most 254
// characters and the terminator.
inline constexpr size_t kProfileTextBytes = 255;

// APPLIST.INI in the installation folder: section Orvane, AppCount and one
// key per application (see tool/core/app_list.h).
inline constexpr char kAppListFile[] = "APPLIST.INI";
inline constexpr char kAppCountKey[] = "AppCount";

// TOLVAR.INI in an application directory, one section.
inline constexpr char kFileName[] = "TOLVAR.INI";
inline constexpr char kSection[] = "Tolvar";

// The tool's summary of the font, read by the tool alone.
inline constexpr char kFontSettingKey[] = "FontSetting";
// The face name: at most 31 characters; written empty when there is none.
inline constexpr char kFaceNameKey[] = "FaceName";
// Optional, written by the settings tool only where the engineer chose it: the
// code page of the script's texts, decimal digits of 1 to 65535.
inline constexpr char kCodePageKey[] = "CodePage";
// Optional in the same way: a number other than 0 keeps the library's dialogs
// on the screen; 0, no number or no key leaves them as they are.
inline constexpr char kFitToScreenKey[] = "FitToScreen";
// Optional in the same way: a number other than 0 widens a dialog's layout
// until its script texts and numbers fit their controls.
inline constexpr char kFitTextsKey[] = "FitTexts";
// Optional likewise: whether the texts read from the right
// (1 on, 0 off, else by their code page) and whether the dialogs of such
// texts are laid out from the right (1).
inline constexpr char kRightToLeftKey[] = "RightToLeft";
inline constexpr char kMirrorLayoutKey[] = "MirrorLayout";

// The thirteen integer fields of the font, in the order they are written and
// read: signed 32-bit fields, then bytes written as 0 to 255 and read as the
// low 8 bits of the number.
enum class FontKeyKind { kSigned, kByte };
struct FontKeyName {
    const char* name;
    FontKeyKind kind;
};
inline constexpr FontKeyName kFontKeyNames[] = {
    {"Height", FontKeyKind::kSigned},       {"Width", FontKeyKind::kSigned},
    {"Escapement", FontKeyKind::kSigned},   {"Orientation", FontKeyKind::kSigned},
    {"Weight", FontKeyKind::kSigned},       {"Italic", FontKeyKind::kByte},
    {"Underline", FontKeyKind::kByte},      {"StrikeOut", FontKeyKind::kByte},
    {"CharSet", FontKeyKind::kByte},        {"OutPrecision", FontKeyKind::kByte},
    {"ClipPrecision", FontKeyKind::kByte},  {"Quality", FontKeyKind::kByte},
    {"PitchAndFamily", FontKeyKind::kByte},
};

} // namespace ini
