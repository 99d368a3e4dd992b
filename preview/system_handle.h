// A handle of the system, closed on every path.
#pragma once

#include <windows.h>

class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : m_handle(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return m_handle; }
    HANDLE* Out() { return &m_handle; }
    // Whether it holds one: neither null nor the invalid value a failed open gives.
    bool IsOpen() const { return m_handle && m_handle != INVALID_HANDLE_VALUE; }
    void Close() {
        if (IsOpen())
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }

  private:
    HANDLE m_handle;
};
