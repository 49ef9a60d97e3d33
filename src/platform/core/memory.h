#pragma once

#include <cstdint>

namespace cs {

/// The bytes that the game's heap holds for it, as the allocator counts them at most 50 ms ago.
std::int64_t heapBytes();

/// Hands the heap's free pages back to the system.
void releaseFreeMemory();

}  // namespace cs
