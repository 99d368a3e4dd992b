#include "screen_metrics.h"

#include <windows.h>

ScreenMetrics ReadScreenMetrics() {
    HDC screen = ::GetDC(nullptr);
    ScreenMetrics metrics{::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, VERTRES),
                          ::GetDeviceCaps(screen, LOGPIXELSY),
                          ::GetSystemMetrics(SM_CMONITORS) == 1};
    ::ReleaseDC(nullptr, screen);
    return metrics;
}
