#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace cs::server {

/// A request that the server turns down: the status of its answer, words that say why, and how long to wait
/// before trying again, if that would help.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& words, std::chrono::seconds retryAfter = {})
        : std::runtime_error(words), status(status), retryAfter(retryAfter) {}

    int status;
    std::chrono::seconds retryAfter;
};

}  // namespace cs::server
