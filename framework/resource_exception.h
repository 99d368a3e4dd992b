// Thrown when a resource (a bitmap, a template) cannot be loaded.
#pragma once

#include <exception>

class CResourceException : public std::exception {
  public:
    const char* what() const noexcept override { return "resource not found"; }
};

[[noreturn]] inline void AfxThrowResourceException() {
    throw CResourceException();
}
