// Draws the 64 x 40, 16-colour button images of both programs as BMP files,
// so that the pictures stay reviewable as code.
//
//   make_button_bitmaps library OUTDIR   tick and cross only
//   make_button_bitmaps tool OUTDIR      tick, cross and question mark with their words

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "palette16.h"

namespace {

// WriteBmp derives its row and file sizes from these, but the positions of pictures and words in
// main are chosen for this size.
const int kWidth = 64;
const int kHeight = 40;

// One palette index per byte, with row 0 at the top. The pixels are undefined until Fill has run.
struct Canvas {
    uint8_t pixel[kHeight][kWidth];

    void Fill(uint8_t c) { std::memset(pixel, c, sizeof pixel); }
    // Points outside the canvas are dropped, so the shapes built on this need no clipping of their
    // own.
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            pixel[y][x] = c;
    }
    // x and y are the top left corner of the square, not its centre, so thick lines reach to the
    // right of and below their coordinates.
    void Dot(int x, int y, int size, uint8_t c) {
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                Set(x + dx, y + dy, c);
    }
    // Bresenham's line for any direction, both ends included. From (0,0) to (2,1) err starts at 1;
    // the first pass steps in x and y, the second in x only, giving (0,0), (1,1) and (2,1).
    void Line(int x0, int y0, int x1, int y1, int size, uint8_t c) {
        int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
        for (;;) {
            Dot(x0, y0, size, c);
            // Tested after drawing, so a line whose ends are equal still leaves one dot.
            if (x0 == x1 && y0 == y1)
                break;
            // Taken once per pass: both tests below must see the error from before either step, or
            // diagonal steps would go wrong.
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // All four edges are inclusive. The columns are drawn after the rows and so decide the
    // corners: the bottom left one gets topLeft, the top right one bottomRight.
    void Frame(int left, int top, int right, int bottom, uint8_t topLeft, uint8_t bottomRight) {
        for (int x = left; x <= right; ++x) {
            Set(x, top, topLeft);
            Set(x, bottom, bottomRight);
        }
        for (int y = top; y <= bottom; ++y) {
            Set(left, y, topLeft);
            Set(right, y, bottomRight);
        }
    }
};

enum class Face { Up, Down, Focus };
enum class Picture { Tick, Cross, Question };

// Fills the whole canvas, so it has to come before the picture and the word. Swapping the light
// and dark edges makes the face look pressed instead of raised.
void DrawFace(Canvas& c, Face face) {
    c.Fill(Silver);
    if (face == Face::Down) {
        c.Frame(0, 0, kWidth - 1, kHeight - 1, Black, White);
        c.Frame(1, 1, kWidth - 2, kHeight - 2, Grey, Silver);
    } else {
        c.Frame(0, 0, kWidth - 1, kHeight - 1, White, Black);
        c.Frame(1, 1, kWidth - 2, kHeight - 2, Silver, Grey);
    }
    // The focused face is the raised one with a black ring inside it, one silver pixel away from
    // the bevel.
    if (face == Face::Focus)
        c.Frame(3, 3, kWidth - 4, kHeight - 4, Black, Black);
}

// x and y are the top left of the picture's area; with the thickness of the strokes no picture
// goes beyond x + 20 or y + 18.
void DrawPicture(Canvas& c, Picture picture, int x, int y) {
    switch (picture) {
    case Picture::Tick:
        c.Line(x, y + 10, x + 6, y + 16, 3, Green);
        c.Line(x + 6, y + 16, x + 18, y + 2, 3, Green);
        // A thin shadow along the short stroke; drawn earlier, it would be covered by the green.
        c.Line(x + 1, y + 12, x + 6, y + 17, 1, DarkGreen);
        break;
    case Picture::Cross:
        c.Line(x + 1, y + 1, x + 15, y + 15, 3, Red);
        c.Line(x + 15, y + 1, x + 1, y + 15, 3, Red);
        break;
    case Picture::Question:
        c.Line(x + 3, y + 4, x + 6, y + 1, 3, Cyan);
        c.Line(x + 6, y + 1, x + 11, y + 1, 3, Cyan);
        c.Line(x + 11, y + 1, x + 13, y + 4, 3, Cyan);
        c.Line(x + 13, y + 4, x + 8, y + 9, 3, Cyan);
        c.Line(x + 8, y + 9, x + 8, y + 11, 3, Cyan);
        // The stem above ends at y + 13, which leaves one empty row before the dot.
        c.Dot(x + 8, y + 15, 3, Cyan);
        break;
    }
}

// A 5 x 7 font for the letters of the three words.
const char* Glyph(char letter) {
    // Each picture is seven rows of five characters joined into one string, so every row must keep
    // its full width or the rows after it shift.
    switch (letter) {
    case 'O':
        return " ### "
               "#   #"
               "#   #"
               "#   #"
               "#   #"
               "#   #"
               " ### ";
    case 'K':
        return "#   #"
               "#  # "
               "# #  "
               "##   "
               "# #  "
               "#  # "
               "#   #";
    case 'C':
        return " ### "
               "#   #"
               "#    "
               "#    "
               "#    "
               "#   #"
               " ### ";
    case 'a':
        return "     "
               "     "
               " ### "
               "    #"
               " ####"
               "#   #"
               " ####";
    case 'n':
        return "     "
               "     "
               "# ## "
               "##  #"
               "#   #"
               "#   #"
               "#   #";
    case 'c':
        return "     "
               "     "
               " ### "
               "#    "
               "#    "
               "#   #"
               " ### ";
    case 'e':
        return "     "
               "     "
               " ### "
               "#   #"
               "#####"
               "#    "
               " ### ";
    case 'l':
        return " ##  "
               "  #  "
               "  #  "
               "  #  "
               "  #  "
               "  #  "
               " ### ";
    case 'H':
        return "#   #"
               "#   #"
               "#   #"
               "#####"
               "#   #"
               "#   #"
               "#   #";
    case 'p':
        return "     "
               "     "
               "#### "
               "#   #"
               "#### "
               "#    "
               "#    ";
    default:
        // An unknown letter draws nothing but still takes up its place in the word.
        return "                                   ";
    }
}

// Five columns and a gap make the step of 6. "Cancel" from x = 25 has its last letter in columns
// 55 to 59, just short of the focus ring at column 60.
void DrawWord(Canvas& c, const char* word, int x, int y) {
    for (; *word; ++word, x += 6) {
        const char* g = Glyph(*word);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g[row * 5 + col] == '#')
                    c.Set(x + col, y + row, Black);
    }
}

bool WriteBmp(const Canvas& c, const std::string& path) {
    // Rows are padded to a multiple of four bytes: 64 pixels of 4 bits are 256 bits, so 32 bytes,
    // and 40 rows make 1280. The pixels start at 14 + 40 + 64 = 118.
    const uint32_t rowBytes = ((kWidth * 4 + 31) / 32) * 4;
    const uint32_t imageBytes = rowBytes * kHeight;
    const uint32_t offset = 14 + 40 + 16 * 4;
    std::vector<uint8_t> out;
    // Written byte by byte, low byte first, so the file depends neither on the machine's byte
    // order nor on struct padding.
    auto put16 = [&](uint32_t v) { out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    out.push_back('B'), out.push_back('M');
    put32(offset + imageBytes), put32(0), put32(offset);
    put32(40), put32(kWidth), put32(kHeight), put16(1), put16(4), put32(0), put32(imageBytes);
    put32(3780), put32(3780), put32(16), put32(16);
    // The format expects blue, green, red and a zero, so kPalette has to hold its colours in that
    // order; offset counts on exactly 16 entries.
    for (const auto& entry : kPalette)
        out.push_back(entry[0]), out.push_back(entry[1]), out.push_back(entry[2]), out.push_back(0);
    // A positive height in the header means that the bottom row is stored first.
    for (int y = kHeight - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes, 0);
        // Two pixels share a byte, the left one in the high half: colours 2 and 10 give 0x2A. The
        // row must start zeroed, and a colour above 15 would spoil its neighbour.
        for (int x = 0; x < kWidth; ++x)
            row[x / 2] |= static_cast<uint8_t>(x % 2 ? c.pixel[y][x] : c.pixel[y][x] << 4);
        out.insert(out.end(), row.begin(), row.end());
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose stands first so that the file is closed even after a failed write; it also reports
    // data that could not be flushed.
    return std::fclose(file) == 0 && ok;
}

struct Button {
    const char* name;
    Picture picture;
    const char* word;
};

} // namespace

int main(int argc, char** argv) {
    // strcmp gives nonzero for a difference, so this rejects a first argument that matches neither
    // word.
    if (argc != 3 || (std::strcmp(argv[1], "library") && std::strcmp(argv[1], "tool"))) {
        std::fprintf(stderr, "usage: %s library|tool OUTDIR\n", argv[0]);
        return 2;
    }
    const bool withWords = std::strcmp(argv[1], "tool") == 0;
    const Button buttons[] = {
        {"ok", Picture::Tick, "OK"},
        {"cancel", Picture::Cross, "Cancel"},
        {"help", Picture::Question, "Help"},
    };
    const struct {
        const char* suffix;
        Face face;
    } faces[] = {{"up", Face::Up}, {"down", Face::Down}, {"focus", Face::Focus}};

    for (const Button& button : buttons) {
        // The library set is thus six files, the tool set nine.
        if (!withWords && button.picture == Picture::Question)
            continue;
        for (const auto& f : faces) {
            Canvas c;
            DrawFace(c, f.face);
            // Picture and word move one pixel right and down with the pressed face; the frames
            // stay where they are.
            int shift = f.face == Face::Down ? 1 : 0;
            if (withWords) {
                DrawPicture(c, button.picture, 5 + shift, 11 + shift);
                DrawWord(c, button.word, 25 + shift, 16 + shift);
            } else {
                // Without a word the picture stands in the middle: columns 22 to 42 of 64.
                DrawPicture(c, button.picture, 22 + shift, 11 + shift);
            }
            // Gives names such as cancelup.bmp. OUTDIR must already exist, as opening a file
            // creates no directory.
            std::string path = std::string(argv[2]) + "/" + button.name + f.suffix + ".bmp";
            // The first failure ends the run; the files written before it stay.
            if (!WriteBmp(c, path)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
