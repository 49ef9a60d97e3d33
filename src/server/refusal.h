#pragma once

#include <stdexcept>
#include <string>

namespace cs::server {

/// A request that the server turns down: the status of its answer, and words that say why.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& words) : std::runtime_error(words), status(status) {}

    int status;
};

}  // namespace cs::server
