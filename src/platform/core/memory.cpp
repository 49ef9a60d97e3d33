#include "platform/core/memory.h"

#include <malloc.h>

namespace cs {

std::int64_t heapBytes() {
    const struct mallinfo2 usage = mallinfo2();
    // What the arenas hand out, and what large blocks took straight from the system.
    return static_cast<std::int64_t>(usage.uordblks + usage.hblkhd);
}

void releaseFreeMemory() {
    malloc_trim(0);
}

}  // namespace cs
