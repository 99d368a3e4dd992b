/*
 * Finds the screen rectangle around a set of windows and saves those pixels as an uncompressed
 * BMP. The pixels come from the screen, not from the windows, so anything lying over them is in
 * the picture too, and a window must be drawn before it is saved.
 */
#include "screenshot.h"

#include <cstdio>

RECT AreaAround(const std::vector<HWND>& windows, int margin) {
    // UnionRect ignores an empty rectangle, so this start value does not pull the area towards 0,
    // 0. With no windows and margin 12 the result is 0, 0, 12, 12.
    RECT area{0, 0, 0, 0};
    for (HWND window : windows) {
        RECT r;
        ::GetWindowRect(window, &r);
        ::UnionRect(&area, &area, &r);
    }
    ::InflateRect(&area, margin, margin);
    RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::IntersectRect(&area, &area, &screen);
    return area;
}

bool SaveScreenshot(const RECT& area, const std::string& bmpPath) {
    int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as BMP files store it
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
    DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    header.biSizeImage = stride * static_cast<DWORD>(height);

    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                        DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bitmap) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ok = ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY) != 0;
        ::GdiFlush();
        ::SelectObject(memory, old);
    }
    if (ok) {
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42; // "BM"
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + header.biSizeImage;
        FILE* out = std::fopen(bmpPath.c_str(), "wb");
        // bits belongs to the bitmap, so the bitmap is deleted only after this write.
        ok = out && std::fwrite(&file, sizeof file, 1, out) == 1 &&
             std::fwrite(&header, sizeof header, 1, out) == 1 &&
             std::fwrite(bits, header.biSizeImage, 1, out) == 1;
        if (out)
            ok = std::fclose(out) == 0 && ok;
    }
    if (bitmap)
        ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return ok;
}
