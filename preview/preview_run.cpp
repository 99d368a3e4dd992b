/*
 * Runs the dialogs of Tolvar.dll once each and records how they looked. RunPreview reads the
 * application's settings, puts the texts into the code page the library will read them in, and
 * tells the library what to answer. It then calls one export for each dialog with a probe in
 * place. The call's texts and the target of its warnings are shared globals, so runs must not
 * overlap. Settings that only cost the operator the right font still let the dialogs show; a
 * missing folder ends the run after the header and the problem line.
 */
#include "preview_run.h"

#include <cstdio>
#include <cstring>

#include "code_page_line.h"
#include "core/scaling.h"
#include "core/settings_lines.h"
#include "dialog_probe.h"
#include "library_imports.h"
#include "point_font_height.h"
#include "settings_file.h"

namespace {

// The numeric dialogs' limits, and an entry past them for the message.
constexpr double kLowLimit = 0;
// CallExport passes this as the maximum. The entry below, 150, lies above it and so calls up the
// range message.
constexpr double kHighLimit = 100;
const wchar_t kOutOfRange[] = L"150";
// Lies between the limits, so the value a numeric dialog starts with is itself in range.
constexpr double kTagValue = 42.5;

// A text in a code page: at most three bytes for each UTF-16 unit.
constexpr size_t kScriptTextBytes = 3 * kPreviewTextBytes;

// The texts as the script passes them; the library takes them only during a call.
char g_scriptTexts[kTextFields][kScriptTextBytes];

// Where the library's warnings go during the call that runs now.
PreviewReport* g_warningReport = nullptr;
// Means something only while g_warningReport is set; RunPreview changes it before each call, so a
// warning is filed under the dialog that caused it.
DialogKind g_warningDialog = DialogKind::kString;

// Outside the loop of RunPreview there is no report to write to, and the text is dropped.
void RecordWarning(const char* text) {
    if (g_warningReport)
        AddWarning(*g_warningReport, g_warningDialog, text);
}

// The UTF-8 text in the code page, as a script written for it holds it; a
// character the code page cannot hold becomes its default character, and
// lost is set.
void WriteInCodePage(const char* utf8, UINT codePage, char (&text)[kScriptTextBytes], bool& lost) {
    // Enough for a text of kPreviewTextBytes bytes, since UTF-8 never gives more UTF-16 units than
    // it has bytes.
    wchar_t wide[kPreviewTextBytes];
    // The length -1 takes the terminator along, so a converted text is terminated and an empty one
    // gives 1, not 0. Zero therefore means failure, which is treated as an empty text.
    int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, kPreviewTextBytes);
    if (units <= 0)
        wide[0] = L'\0';
    // Stays FALSE on the UTF-8 path, where the system refuses a pointer to it.
    BOOL defaulted = FALSE;
    // UTF-8 holds every character, and takes no default.
    int bytes =
        codePage == CP_UTF8
            ? ::WideCharToMultiByte(codePage, 0, wide, -1, text, sizeof text, nullptr, nullptr)
            : ::WideCharToMultiByte(codePage, 0, wide, -1, text, sizeof text, nullptr, &defaulted);
    if (bytes <= 0)
        text[0] = '\0';
    // Gathers over all fields: once one text has lost a character, later texts that convert whole
    // do not clear it.
    lost = lost || defaulted;
}

// The font the settings ask for, as a dialog should show it. The height is negated because in a
// Windows font description a negative height means that of the characters, not of the line cell.
FontLook StoredFont(const PreviewSettings& settings, int dotsPerInch) {
    FontLook font{};
    std::snprintf(font.face, sizeof font.face, "%s", settings.faceName);
    font.pixelHeight = -PointFontHeight(EntryFontTenths(settings.height), dotsPerInch);
    return font;
}

// The library makes its fonts at this station's dots per inch; the panel's
// own, when given, count only for the millimetres.
PanelScreen StationScreen(ScreenSize size) {
    HDC screen = ::GetDC(nullptr);
    PanelScreen panel{size, ::GetDeviceCaps(screen, LOGPIXELSX),
                      ::GetDeviceCaps(screen, LOGPIXELSY)};
    ::ReleaseDC(nullptr, screen);
    return panel;
}

// The dots per inch given for the panel replace the station's on both axes; 0 keeps the station's
// own.
PanelScreen PanelOf(const PreviewChoice& choice) {
    PanelScreen panel = StationScreen(choice.screen);
    if (choice.dotsPerInch)
        panel.dotsPerInchX = panel.dotsPerInchY = choice.dotsPerInch;
    return panel;
}

void FormatHeader(const PreviewChoice& choice, PreviewReport& report) {
    std::snprintf(report.application, sizeof report.application, "application %s",
                  choice.appDirectory[0] ? choice.appDirectory : "(none)");
    PanelScreen panel = PanelOf(choice);
    std::snprintf(report.screen, sizeof report.screen, "screen %dx%d at %d dpi%s",
                  choice.screen.width, choice.screen.height, panel.dotsPerInchY,
                  choice.thisStation ? ", this station's" : "");
}

// Why the dialogs cannot be shown as the settings ask, naming the folder
// where it is at fault.
void FormatProblem(SettingsState state, const char* folder, PreviewReport& report) {
    // Null only for settings that were read. A missing file or face name leaves a problem line
    // too, although the dialogs are still shown. A folder of 230 characters is cut to its first
    // 200, followed by dots.
    const char* problem = SettingsProblem(state);
    if (!problem)
        report.problem[0] = '\0';
    else if (state == SettingsState::kNoFolder || state == SettingsState::kTooLong)
        std::snprintf(report.problem, sizeof report.problem, "%s: %.200s%s", problem, folder,
                      std::strlen(folder) > 200 ? "..." : "");
    else
        std::snprintf(report.problem, sizeof report.problem, "%s", problem);
}

// The untyped pointer must be the PreviewReport that FormatSettingsLines hands over with this
// function.
void AddIgnoredKeyLine(const char* line, void* report) {
    AddIgnoredKey(*static_cast<PreviewReport*>(report), line);
}

// The code page is chosen once, so that the refusal text and the number come from the same choice.
// Ignored keys are listed only when the settings were read in full.
void FormatSettingsLines(const PreviewSettings& settings, PreviewReport& report) {
    CodePageChoice choice = EntryCodePageOf(settings);
    OptionalKeyTexts keys{settings.codePageText,
                          choice.refusedSetting ? CodePageRefusalText(choice.settingRefusal)
                                                : nullptr,
                          CodePageNumber(choice),
                          settings.fitToScreenText,
                          settings.rightToLeftText,
                          settings.mirrorLayoutText,
                          settings.fitTextsText};
    FormatDirectionLine(keys, report.direction);
    if (settings.state == SettingsState::kRead)
        ForEachIgnoredKey(keys, &AddIgnoredKeyLine, &report);
}

// Needs g_scriptTexts filled and the library's answers set beforehand.
int CallExport(const PreviewLibrary& library, DialogKind kind) {
    const TolvarExports& e = library.exports;
    auto text = [](TextField field) { return g_scriptTexts[field]; };
    // Set anew before every call: a value entered in an earlier dialog stays in the store and
    // would otherwise be the next dialog's current value.
    library.setTags(kTagValue, text(kTagText));
    // The message dialog has no export of its own. It goes through the numeric entry without
    // keypad, where the probe's entry of 150 brings it up.
    auto numeric = kind == DialogKind::kKeypad ? e.NumericEntry : e.NumericEntryNoKey;
    if (kind == DialogKind::kString)
        return e.AlphaEntryNoKey(PREVIEW_TEXT_TAG, text(kPromptText));
    return numeric(PREVIEW_REAL_TAG, kLowLimit, kHighLimit, text(kPromptText), text(kCurrentLabel),
                   text(kMinimumLabel), text(kMaximumLabel), text(kEntryLabel), text(kRangeMessage),
                   text(kFormatMessage));
}

} // namespace

// Finds the code page the same way as RunPreview does, so the samples suit the page they are later
// converted to.
const SampleTexts& SamplesForApplication(const char* appDirectory) {
    PreviewSettings settings = ReadPreviewSettings(appDirectory);
    return SamplesForCodePage(CodePageNumber(EntryCodePageOf(settings)));
}

void RunPreview(const PreviewLibrary& library, const PreviewChoice& choice, const DialogKind* kinds,
                size_t count, bool close, PreviewReport& report) {
    // Read again on every run, so a changed TOLVAR.INI counts from the next run on.
    PreviewSettings settings = ReadPreviewSettings(choice.appDirectory);
    FormatHeader(choice, report);
    FormatProblem(settings.state, choice.appDirectory, report);
    ForgetSettingsLines(report);
    // Comes before the early return, so that a folder whose dialogs cannot be shown keeps no
    // earlier results for these kinds. Kinds not asked for are not touched.
    for (size_t i = 0; i < count; ++i)
        ForgetDialog(report, kinds[i]);
    if (!CanShowDialogs(settings.state))
        return;

    UINT codePage = CodePageNumber(EntryCodePageOf(settings));
    bool lost = false;
    for (int field = 0; field < kTextFields; ++field) {
        const char* text = choice.texts->texts[field];
        // The engineer's file holds the bytes the script passes.
        if (choice.texts->inCodePage[field])
            std::snprintf(g_scriptTexts[field], sizeof g_scriptTexts[field], "%s", text);
        else
            WriteInCodePage(text, codePage, g_scriptTexts[field], lost);
    }
    if (lost)
        std::snprintf(report.note, sizeof report.note,
                      "the texts hold characters that code page %u cannot hold: the dialogs "
                      "show its default character for them",
                      codePage);

    // Two measures are in use from here. With 120 dots per inch given for the panel on a station
    // of 96, the stored font is worked out at 96, as the library makes it, while the screen handed
    // to the legibility check and the dialog line carries 120.
    PanelScreen screen = PanelOf(choice);
    FontLook stored = StoredFont(settings, StationScreen(choice.screen).dotsPerInchY);
    // Must precede the first export, which takes its screen size and application directory from
    // these answers. The last value lets warnings show only when the engineer works the dialogs.
    SetLibraryAnswers(
        {choice.appDirectory, choice.screen.width, choice.screen.height, &RecordWarning, !close});
    g_warningReport = &report;
    for (size_t i = 0; i < count; ++i) {
        DialogKind kind = kinds[i];
        // The report's arrays are indexed by the kind, not by the place in kinds, so a run of one
        // dialog fills just its own entries.
        int at = static_cast<int>(kind);
        g_warningDialog = kind;
        DialogLook look;
        {
            // The probe must exist before the export is called and is asked for its look before it
            // goes out of scope. The export's result is added by hand, as the probe does not see
            // it.
            DialogProbe probe(kind, close, kOutOfRange, choice.panel);
            int result = CallExport(library, kind);
            look = probe.Look();
            look.result = result;
        }
        report.looked[at] = true;
        report.opened[at] = look.opened;
        report.fits[at] = look.opened && Fits(look.window, choice.screen);
        // Without settings read in full there is no stored font to compare with, and null says so.
        const FontLook* storedFont = settings.state == SettingsState::kRead ? &stored : nullptr;
        report.legible[at] = look.opened && IsLegible(kind, look, storedFont, screen);
        FormatDialogLine(kind, look, storedFont, screen, report.dialogs[at]);
    }
    // Ends the recording before the caller gets the report back, so that no later warning writes
    // through a pointer to it.
    g_warningReport = nullptr;
    FormatCodePageLine(settings, report.codePage);
    FormatSettingsLines(settings, report);
}
