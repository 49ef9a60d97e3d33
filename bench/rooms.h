#pragma once

#include <benchmark/benchmark.h>

namespace cs::playtest {

/// Eight synthetic players in a room of the relay, each sending a car state 20 times a second: the bytes
/// that reach each of them.
void fullRoomTraffic(benchmark::State& state);
/// One relay thread carrying 100 such rooms: the round trip of a ping through it, and how long the cars'
/// states take from one player to another.
void hundredFullRooms(benchmark::State& state);

}  // namespace cs::playtest
