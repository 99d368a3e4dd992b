// Draws the tool's 32 x 32, 16-colour program icon as an ICO file: a yellow
// sheet with lines of text and a red pen.
//
//   make_tool_icon OUTFILE

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "palette16.h"

namespace {

// Paints the icon into a canvas of one byte per pixel, then packs that into a complete ICO image
// in memory and writes it to the named file in one go. The canvas starts out wholly Transparent,
// and what no shape covers stays so. The sheet has to be drawn before the pen, because later
// pixels simply replace earlier ones.
const int kSize = 32;

// Not a palette colour: drawn through the AND mask.
const uint8_t Transparent = 16;

struct Canvas {
    uint8_t pixel[kSize][kSize];

    // Pixels outside the canvas are dropped, so a shape may run over an edge without writing past
    // the array.
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && x < kSize && y >= 0 && y < kSize)
            pixel[y][x] = c;
    }
    void Box(int left, int top, int right, int bottom, uint8_t c) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Set(x, y, c);
    }
};

void DrawSheet(Canvas& c) {
    c.Box(5, 2, 24, 29, Black);
    c.Box(6, 3, 23, 28, Yellow);
    // Lines of text of different lengths.
    const int lengths[] = {14, 11, 14, 8, 12, 10};
    // Box includes both ends, so a length of 14 fills 15 pixels, from 8 to 22, inside the yellow
    // that ends at 23. The last line sits at row 26.
    for (int i = 0; i < 6; ++i)
        c.Box(8, 6 + 4 * i, 8 + lengths[i], 6 + 4 * i, Navy);
}

void DrawPen(Canvas& c) {
    // From the top right down to the tip at the lower left, three pixels wide.
    for (int i = 0; i <= 16; ++i) {
        // The centre runs from (29, 6) to (13, 22); at the start x + 2 is 31, the last column.
        int x = 29 - i, y = 6 + i;
        c.Set(x - 1, y, Black);
        c.Set(x, y, Red);
        c.Set(x + 1, y, Red);
        c.Set(x + 2, y, Black);
    }
    c.Set(12, 23, Grey);
    c.Set(13, 23, White);
    c.Set(12, 24, Black);
}

bool WriteIco(const Canvas& c, const char* path) {
    const uint32_t xorRow = kSize / 2, andRow = 4;
    // Header, 16 palette entries of four bytes, colour rows and mask rows: 40 + 64 + 512 + 128 =
    // 744. Bitmap rows must fill whole groups of four bytes; 16 and 4 do, so no padding is
    // written.
    const uint32_t imageBytes = 40 + 16 * 4 + xorRow * kSize + andRow * kSize;
    std::vector<uint8_t> out;
    auto put8 = [&](uint32_t v) { out.push_back(static_cast<uint8_t>(v)); };
    auto put16 = [&](uint32_t v) { put8(v & 0xFF), put8((v >> 8) & 0xFF); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    put16(0), put16(1), put16(1);                                    // icon directory, one image
    put8(kSize), put8(kSize), put8(16), put8(0), put16(1), put16(4); // its entry
    put32(imageBytes), put32(6 + 16);
    // An icon's bitmap header counts the colour rows and the mask rows together, hence the doubled
    // height.
    put32(40), put32(kSize), put32(kSize * 2), put16(1), put16(4), put32(0);
    put32(xorRow * kSize + andRow * kSize), put32(0), put32(0), put32(16), put32(0);
    for (const auto& entry : kPalette)
        put8(entry[0]), put8(entry[1]), put8(entry[2]), put8(0);
    // Bitmap rows are stored from the bottom up, here and in the mask below.
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 2) {
            // Transparent is 16 and does not fit in four bits; colour 0 there leaves the
            // background unchanged when it is combined with the mask.
            auto colour = [&](int px) {
                return c.pixel[y][px] == Transparent ? 0 : c.pixel[y][px];
            };
            // The left pixel takes the high half: Red beside Black gives 0x90.
            put8(static_cast<uint32_t>(colour(x) << 4 | colour(x + 1)));
        }
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 8) {
            uint32_t bits = 0;
            for (int b = 0; b < 8; ++b)
                if (c.pixel[y][x + b] == Transparent)
                    bits |= 0x80u >> b;
            put8(bits);
        }
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Buffered bytes may only reach the disk here, so closing can fail too, and it must happen
    // even after a short write.
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTFILE\n", argv[0]);
        return 2;
    }
    Canvas c;
    std::memset(c.pixel, Transparent, sizeof c.pixel);
    DrawSheet(c);
    DrawPen(c);
    if (!WriteIco(c, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
