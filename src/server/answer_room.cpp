/*
 * Takes bytes off a shared atomic count, checking afresh after each lost race, so that it cannot
 * fall below zero.
 */
#include "server/answer_room.h"

namespace cs::server {

bool AnswerRoom::take(std::size_t bytes) {
    for (std::size_t free = free_; free >= bytes;) {
        if (free_.compare_exchange_weak(free, free - bytes)) return true;
    }
    return false;
}

}  // namespace cs::server
