// The heap of the framework. Every allocation of the product goes through
// here, so that memory that cannot be had is a value its callers handle.
#pragma once

#include <cstddef>

// Null when the memory cannot be had (or bytes is 0).
void* AfxAllocate(size_t bytes);
void AfxFree(void* block);
