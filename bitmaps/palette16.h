// The sixteen standard colours in which the images are drawn.
#pragma once

#include <cstdint>

enum Colour : uint8_t {
    Black = 0,
    DarkGreen = 2,
    Navy = 4,
    Silver = 7,
    Grey = 8,
    Red = 9,
    Green = 10,
    Yellow = 11,
    Cyan = 14,
    White = 15,
};

// The palette as a 4-bit bitmap stores it: blue, green, red.
const uint8_t kPalette[16][3] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};
