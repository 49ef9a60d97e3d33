/*
 * Hands out the counters by which a `Ref` notices that its target is gone.
 */
#include "platform/scene/ref.h"

namespace cs {

std::uint32_t& Generations::acquire() {
    if (free_.empty()) return counters_.emplace_back();
    std::uint32_t& generation = *free_.back();
    free_.pop_back();
    return generation;
}

void Generations::release(std::uint32_t& generation) {
    // Moves on before reuse: a reference expecting 4 now meets 5 and reads as empty.
    ++generation;
    free_.push_back(&generation);
}

void throwEmptyRef() {
    throw SceneError("a reference is not set, or its target was destroyed");
}

}  // namespace cs
