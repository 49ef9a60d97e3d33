#pragma once

#include <chrono>

namespace cs::playtest {

constexpr int lowestQuality = 0;
constexpr int highestQuality = 2;

/// The seconds of wall time that `work` takes.
template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace cs::playtest
