#pragma once

#include <benchmark/benchmark.h>

namespace cs::playtest {

/// 200 signed-in games that back up all three lists at once, on loopback, in five rounds; its label says
/// which goals are met.
void backupsAtOnce(benchmark::State& state);

}  // namespace cs::playtest
