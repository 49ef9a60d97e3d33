#pragma once

#include <benchmark/benchmark.h>

namespace cs::playtest {

/// Eight synthetic players in a room of the relay, each sending what changes of its car's state 20 times a
/// second: the bytes and datagrams that reach each of them, and what the relay adds to a state's journey.
void fullRoomTraffic(benchmark::State& state);
/// One relay thread carrying 100 such rooms: the round trip of a ping through it, and what it adds to the
/// cars' states on their way from one player to another.
void hundredFullRooms(benchmark::State& state);

}  // namespace cs::playtest
