#pragma once

#include <benchmark/benchmark.h>

namespace cs::playtest {

/// Eight whole games in a room of the game's own server, each driving the beach's route: the bytes that
/// reach each of them.
void roomOfGamesTraffic(benchmark::State& state);

}  // namespace cs::playtest
