#pragma once

#include <vector>

#include "content/music/instruments.h"
#include "platform/core/data.h"

namespace cs::music {

// Music is counted in steps: the sixteenths of a bar of four beats.
inline constexpr int stepsPerBeat = 4;
inline constexpr int stepsPerBar = 16;

struct Note {
    const Instrument* instrument;
    int step;
    int length;  ///< Steps.
    int pitch;   ///< As `synth::noteHz` takes it.
    float strength;
};

/// A piece of music, written out note by note.
struct Score {
    float tempo;  ///< Beats a minute.
    float swing;  ///< The share of a step by which every second one comes late.
    float pump;   ///< How far the kick drum pushes the accompaniment down, from 0 to 1.
    float level;
    int steps = 0;
    std::vector<Note> notes;  ///< In the order in which they begin.

    float stepSeconds() const { return 60 / (tempo * stepsPerBeat); }
};

/// Writes out `piece`, which may use the grooves and patterns of `common`. The notation is explained in
/// data/music/common.toml. Throws `DataError`.
Score readScore(const Data& piece, const Data& common);

}  // namespace cs::music
