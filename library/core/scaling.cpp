#include "core/scaling.h"

#include <cstdint>

#include "wide_division.h"

int Saturate(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

int EntryFontTenths(int storedHeight) {
    return Saturate(static_cast<int64_t>(storedHeight) * 8);
}

int EntryFontWidth(int storedWidth) {
    return Saturate(static_cast<int64_t>(storedWidth) * 4);
}

bool FontFitsScreen(int pixelHeight, int width, int screenWidth, int screenHeight) {
    // Widened before the sign is dropped, because INT32_MIN has no positive counterpart in int.
    int64_t height = pixelHeight < 0 ? -static_cast<int64_t>(pixelHeight) : pixelHeight;
    int64_t across = width < 0 ? -static_cast<int64_t>(width) : width;
    return height <= screenHeight && across <= screenWidth;
}

int ScaleLength(int value, int newUnit, int oldUnit) {
    if (oldUnit <= 0 || newUnit <= 0)
        return value;
    // Integer division truncates toward zero, as the layout needs.
    return Saturate(DivideTruncated(static_cast<int64_t>(value) * newUnit, oldUnit));
}

WindowPlace PlaceOf(const Box& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

bool IsAtPlace(const Box& box, const WindowPlace& place) {
    return box.left == place.x && box.top == place.y && box.right - box.left == place.width &&
           box.bottom - box.top == place.height;
}

WindowPlace ScaleDialogWindow(const Box& window, int clientWidth, int clientHeight,
                              const TextUnits& oldUnits, const TextUnits& newUnits) {
    int64_t newClientWidth = ScaleLength(clientWidth, newUnits.charWidth, oldUnits.charWidth);
    int64_t newClientHeight = ScaleLength(clientHeight, newUnits.lineHeight, oldUnits.lineHeight);
    int64_t frameWidth = static_cast<int64_t>(window.right) - window.left - clientWidth;
    int64_t frameHeight = static_cast<int64_t>(window.bottom) - window.top - clientHeight;
    // A client width of 390 scaled to 585 grows by 195: the left edge moves out by 97, and a 10
    // pixel frame is added back unscaled, giving 595.
    return {Saturate(window.left - (newClientWidth - clientWidth) / 2),
            Saturate(window.top - (newClientHeight - clientHeight) / 2),
            Saturate(frameWidth + newClientWidth), Saturate(frameHeight + newClientHeight)};
}

Box ResizedBox(const Box& box, int width, int height) {
    return {box.left, box.top, Saturate(static_cast<int64_t>(box.left) + width),
            Saturate(static_cast<int64_t>(box.top) + height)};
}

WindowPlace ScaleChildRect(const Box& rect, const TextUnits& oldUnits, const TextUnits& newUnits) {
    int64_t left = ScaleLength(rect.left, newUnits.charWidth, oldUnits.charWidth);
    int64_t top = ScaleLength(rect.top, newUnits.lineHeight, oldUnits.lineHeight);
    int64_t right = ScaleLength(rect.right, newUnits.charWidth, oldUnits.charWidth);
    int64_t bottom = ScaleLength(rect.bottom, newUnits.lineHeight, oldUnits.lineHeight);
    // Sizes come from the scaled edges, so neighbours that share an edge still share it: at 3/2,
    // edges 1 and 4 become 1 and 6, a width of 5.
    return {static_cast<int>(left), static_cast<int>(top), Saturate(right - left),
            Saturate(bottom - top)};
}

bool WindowFitsScreen(const WindowPlace& window, int screenWidth, int screenHeight) {
    return window.width <= screenWidth && window.height <= screenHeight;
}

FontSize SmallerFontSize(int characterHeight, int width, int smaller) {
    if (characterHeight <= 0)
        return {-smaller, width};
    int64_t scaled = DivideTruncated(static_cast<int64_t>(width) * smaller, characterHeight);
    if (scaled == 0 && width != 0)
        scaled = width > 0 ? 1 : -1;
    return {-smaller, Saturate(scaled)};
}

int LegibleFloorHeight(int dotsPerInch) {
    return Saturate(DivideTruncated(static_cast<int64_t>(8) * dotsPerInch + 36, 72));
}
