#include "platform/core/memory.h"

#include <atomic>
#include <chrono>
#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace cs {

namespace {

// The allocator walks its free lists to count, which costs far more than a frame should give it.
constexpr auto freshFor = std::chrono::milliseconds(50);

std::atomic<std::int64_t> lastCount{0};
std::atomic<std::chrono::steady_clock::rep> countedAt{0};

}  // namespace

std::int64_t heapBytes() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto counted = std::chrono::steady_clock::duration(countedAt.load(std::memory_order_relaxed));
    if (counted.count() != 0 && now - counted < freshFor) return lastCount.load(std::memory_order_relaxed);

#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer brings an allocator of its own, which keeps its own count.
    const auto bytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 usage = mallinfo2();
    // What the arenas hand out, and what large blocks took straight from the system.
    const auto bytes = static_cast<std::int64_t>(usage.uordblks + usage.hblkhd);
#endif
    lastCount.store(bytes, std::memory_order_relaxed);
    countedAt.store(now.count(), std::memory_order_relaxed);
    return bytes;
}

void releaseFreeMemory() {
    malloc_trim(0);
    countedAt.store(0, std::memory_order_relaxed);
}

}  // namespace cs
