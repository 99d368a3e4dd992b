/*
 * Wraps malloc and free, adding a fault point and null for zero bytes.
 */
#include "memory.h"

#include <cstdlib>

#include "fault_points.h"

void* AfxAllocate(size_t bytes) {
    if (bytes == 0 || FaultInjected(FaultPoint::kAllocation))
        return nullptr;
    return std::malloc(bytes);
}

void AfxFree(void* block) {
    std::free(block);
}
