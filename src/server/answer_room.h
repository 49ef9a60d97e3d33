#pragma once

#include <atomic>
#include <cstddef>

namespace cs::server {

/// The memory that answers may take while the gate holds them for clients that are still taking them, all
/// clients together.
class AnswerRoom {
public:
    explicit AnswerRoom(std::size_t bytes) : free_(bytes) {}

    /// Whether `bytes` more fit, which are then taken until they are given back.
    bool take(std::size_t bytes);
    void giveBack(std::size_t bytes) { free_ += bytes; }

private:
    std::atomic<std::size_t> free_;
};

}  // namespace cs::server
