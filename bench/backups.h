#pragma once

#include <benchmark/benchmark.h>

namespace cs::playtest {

/// 200 signed-in games that back up all three lists at once, on loopback.
void backupsAtOnce(benchmark::State& state);

}  // namespace cs::playtest
