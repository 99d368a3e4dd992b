// Inputs a careless or hostile script passes, and host buffers that show
// whether the library wrote into or past them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dialog_driver.h"
#include "taglink_control.h"

// Every byte value from 1 to 255, in order.
inline std::string EveryByte() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Every byte value but the line breaks, for one line of a settings file.
inline std::string EveryByteOnOneLine() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b)
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    return bytes;
}

// A text of the given length made of format directives, so that a text used
// as a format would show or crash.
inline std::string LongText(size_t length, char tag = 'A') {
    const std::string unit = std::string("%s%n%x ") + tag;
    std::string text;
    while (text.size() < length)
        text += unit;
    text.resize(length);
    return text;
}

// The first tag of the stand-in's store, read with room for names of any
// length the tests use.
struct StoredTag {
    std::string text;
    double real;
};

inline StoredTag FirstTag() {
    auto get = reinterpret_cast<decltype(&TagLinkGetTag)>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleA("TAGLINK.dll"), "TagLinkGetTag")));
    std::vector<char> name(100000), text(100000);
    StoredTag tag{"", 0};
    if (get && get(0, name.data(), static_cast<int>(name.size()), nullptr, &tag.real, text.data(),
                   static_cast<int>(text.size())))
        tag.text = text.data();
    return tag;
}

// A text in a host buffer with guard bytes on both sides.
class GuardedText {
  public:
    explicit GuardedText(const std::string& text) : m_text(text) {
        m_bytes.assign(kGuard, kGuardByte);
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back('\0');
        m_bytes.insert(m_bytes.end(), kGuard, kGuardByte);
    }

    const char* c_str() const { return m_bytes.data() + kGuard; }

    // The text and its guards are as the host left them.
    bool Intact() const { return GuardedText(m_text).m_bytes == m_bytes; }

  private:
    static constexpr size_t kGuard = 64;
    static constexpr char kGuardByte = static_cast<char>(0xA5);
    std::string m_text;
    std::vector<char> m_bytes;
};

// Closes the settings warnings that come before the dialog with this control
// and returns that dialog; counts the warnings in warnings.
inline HWND DialogPastWarnings(DialogDriver& d, int controlId, int& warnings) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (HWND window : d.Windows())
            if (::GetDlgItem(window, controlId))
                return window;
        // A warning: a message box captioned "Tolvar" with its text in static 0xFFFF.
        for (HWND window : d.Windows())
            if (DialogDriver::WindowText(window) == "Tolvar" && ::GetDlgItem(window, 0xFFFF)) {
                DialogDriver::Click(window, IDOK);
                d.WaitUntilClosed(window);
                ++warnings;
            }
        ::Sleep(25);
    }
    throw DriveTimeout("no dialog with control " + std::to_string(controlId));
}
