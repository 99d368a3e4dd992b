/*
 * Judges the measurements of one dialog and words them as a line of the report. FormatDialogLine
 * hands one LineWriter to AddWindow, AddFont, AddKeys for a keypad, and AddTexts, and each appends
 * its part; a dialog that did not open gets only the export's result. IsLegible uses the same
 * tests as those parts, IsCut, LeftAtFloor and KeysTooSmall, so its verdict agrees with the words
 * of the line.
 */
#include "dialog_line.h"

#include <cstdarg>
#include <cstdio>

#include "ascii_case.h"
// The library's own floor, so that the line says what the library does.
#include "core/scaling.h"

namespace {

// Indexed by the value of DialogKind, so the order must be that of the enumerators; the same holds
// for kTextNames and ShownText.
const char* const kKindNames[kDialogKinds] = {"string", "numeric", "keypad", "message"};
const char* const kTextNames[kShownTexts] = {"prompt",        "current label", "minimum label",
                                             "maximum label", "new label",     "message",
                                             "current value", "minimum value", "maximum value"};

// Adds to what the line holds; a line that would grow too long is cut.
class LineWriter {
  public:
    explicit LineWriter(char (&line)[kReportLineBytes]) : m_line(line) { m_line[0] = '\0'; }

    // The attribute's 2 and 3 count the hidden this pointer as the first argument.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (m_used >= kReportLineBytes - 1)
            return;
        va_list args;
        va_start(args, format);
        int wrote = std::vsnprintf(m_line + m_used, kReportLineBytes - m_used, format, args);
        va_end(args);
        if (wrote > 0)
            m_used += static_cast<size_t>(wrote);
        // vsnprintf returns the length it wanted, not the length it wrote: with 500 used and 40
        // wanted, m_used would be 540. It goes back to 511, the place of the terminating null, and
        // later calls add nothing.
        if (m_used > kReportLineBytes - 1)
            m_used = kReportLineBytes - 1;
    }

  private:
    char (&m_line)[kReportLineBytes];
    size_t m_used = 0;
};

int Past(int overhang) {
    return overhang > 0 ? overhang : 0;
}

// Face names match without regard to letter case, as the system matches them.
bool SameFace(const char* a, const char* b) {
    for (; *a && AsciiLower(*a) == AsciiLower(*b); ++a, ++b) {
    }
    // Equal only if both names ended together: "Arial" against "Arial Black" stops at a's null and
    // compares it with a space.
    return AsciiLower(*a) == AsciiLower(*b);
}

void AddWindow(LineWriter& writer, const WindowEdges& window, ScreenSize screen) {
    writer.Add(" %dx%d", window.right - window.left, window.bottom - window.top);
    if (Fits(window, screen)) {
        writer.Add(" fits");
        return;
    }
    WindowEdges past = Overhang(window, screen);
    const struct {
        int pixels;
        const char* edge;
    } edges[] = {
        {past.left, "left"}, {past.top, "top"}, {past.right, "right"}, {past.bottom, "bottom"}};
    // Opens the list with the first edge that is passed; a comma takes its place for the others.
    const char* separator = ": ";
    writer.Add(" does not fit");
    for (const auto& edge : edges)
        if (edge.pixels > 0) {
            writer.Add("%s%d px past the %s edge", separator, edge.pixels, edge.edge);
            separator = ", ";
        }
}

bool MadeSmaller(const FontLook& font, const FontLook* stored) {
    // Heights are compared only within one face, and without stored settings the answer is no.
    return stored && SameFace(font.face, stored->face) && font.pixelHeight < stored->pixelHeight;
}

bool LeftAtFloor(const FontLook& font, const FontLook* stored, int dotsPerInch) {
    // A font that was stored at the floor height already does not count, since it was not made
    // smaller.
    return MadeSmaller(font, stored) && font.pixelHeight == LegibleFloorHeight(dotsPerInch);
}

bool KeysTooSmall(const DialogLook& look, const PanelScreen& screen) {
    // One short side is enough. At 96 dots per inch a key of 28 px comes to 74 tenths and is too
    // small, while 29 px comes to 77.
    return TenthsOfMillimetre(look.keyWidth, screen.dotsPerInchX) < kSmallestKeyTenthsMm ||
           TenthsOfMillimetre(look.keyHeight, screen.dotsPerInchY) < kSmallestKeyTenthsMm;
}

bool IsCut(const TextWidths& text) {
    // A text exactly as wide as its room is whole, and one that was not measured is never cut.
    return text.measured && text.needed > text.available;
}

void AddFont(LineWriter& writer, const FontLook& font, const FontLook* stored, int dotsPerInch) {
    // In the tests that follow, the null check has to come first, and the faces are compared
    // before the heights because a height means little across two faces.
    writer.Add("; font \"%s\" %d px", font.face, font.pixelHeight);
    if (!stored)
        writer.Add(", not from the settings");
    else if (!SameFace(font.face, stored->face))
        writer.Add(" in place of the stored \"%s\" %d px", stored->face, stored->pixelHeight);
    else if (font.pixelHeight == stored->pixelHeight)
        writer.Add(", as stored");
    else if (font.pixelHeight < stored->pixelHeight)
        writer.Add(", made smaller by FitToScreen from %d px%s", stored->pixelHeight,
                   LeftAtFloor(font, stored, dotsPerInch) ? ", at the legible floor" : "");
    else
        writer.Add(" in place of the stored %d px", stored->pixelHeight);
}

void AddKeys(LineWriter& writer, const DialogLook& look, const PanelScreen& screen) {
    int width = TenthsOfMillimetre(look.keyWidth, screen.dotsPerInchX);
    int height = TenthsOfMillimetre(look.keyHeight, screen.dotsPerInchY);
    // Tenths are split by quotient and remainder, so 74 is written as 7.4 without floating point.
    writer.Add("; keys %dx%d px, %d.%dx%d.%d mm", look.keyWidth, look.keyHeight, width / 10,
               width % 10, height / 10, height % 10);
    if (KeysTooSmall(look, screen))
        writer.Add(", under %d.%d mm", kSmallestKeyTenthsMm / 10, kSmallestKeyTenthsMm % 10);
}

// Said of the texts measured; of none, nothing.
void AddTexts(LineWriter& writer, const DialogLook& look) {
    // Also serves as a flag: it still begins with a semicolon after the loop only if no text was
    // cut.
    const char* separator = "; texts cut: ";
    bool measured = false;
    for (int i = 0; i < kShownTexts; ++i) {
        const TextWidths& text = look.texts[i];
        measured = measured || text.measured;
        if (!IsCut(text))
            continue;
        writer.Add("%s%s (%d of %d px)", separator, kTextNames[i], text.needed, text.available);
        separator = ", ";
    }
    if (measured && separator[0] == ';')
        writer.Add("; texts whole");
}

} // namespace

const char* DialogKindName(DialogKind kind) {
    return kKindNames[static_cast<int>(kind)];
}

const char* ShownTextName(ShownText text) {
    return kTextNames[static_cast<int>(text)];
}

bool IsLegible(DialogKind kind, const DialogLook& look, const FontLook* storedFont,
               const PanelScreen& screen) {
    for (const TextWidths& text : look.texts)
        if (IsCut(text))
            return false;
    // A font height is a vertical length, so the vertical dots per inch set the floor.
    if (LeftAtFloor(look.font, storedFont, screen.dotsPerInchY))
        return false;
    // The other kinds have key sizes of 0, which would count as too small, so the keys are asked
    // about for a keypad only.
    return kind != DialogKind::kKeypad || !KeysTooSmall(look, screen);
}

WindowEdges Overhang(const WindowEdges& window, ScreenSize screen) {
    // A window from -5 to 805 on a screen 800 wide gives 5 on the left and 5 on the right; a side
    // that lies within the screen gives 0, not a negative number.
    return {Past(-window.left), Past(-window.top), Past(window.right - screen.width),
            Past(window.bottom - screen.height)};
}

bool Fits(const WindowEdges& window, ScreenSize screen) {
    WindowEdges past = Overhang(window, screen);
    return past.left == 0 && past.top == 0 && past.right == 0 && past.bottom == 0;
}

int TenthsOfMillimetre(int pixels, int dotsPerInch) {
    // Avoids a division by zero; the 0 returned makes KeysTooSmall answer yes.
    if (dotsPerInch <= 0)
        return 0;
    // 254 tenths of a millimetre to the inch, in 64 bits for any window size.
    long long tenths = (static_cast<long long>(pixels) * 254 + dotsPerInch / 2) / dotsPerInch;
    return static_cast<int>(tenths);
}

void FormatDialogLine(DialogKind kind, const DialogLook& look, const FontLook* storedFont,
                      const PanelScreen& screen, char (&line)[kReportLineBytes]) {
    // Empties the line first, so nothing from an earlier use of the buffer remains.
    LineWriter writer(line);
    writer.Add("%s", DialogKindName(kind));
    if (!look.opened) {
        writer.Add(" did not open: the export returned %d", look.result);
        return;
    }
    AddWindow(writer, look.window, screen.size);
    AddFont(writer, look.font, storedFont, screen.dotsPerInchY);
    if (kind == DialogKind::kKeypad)
        AddKeys(writer, look, screen);
    AddTexts(writer, look);
}
