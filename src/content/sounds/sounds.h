#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"

namespace cs {

/// The game's sound effects. They are levelled against each other, so play each at volume 1: the three
/// loops, turbo, backfire and a crash together then stay below full scale.
enum class Sound {
    Engine,   ///< Loops. Idles at pitch 0.8 and is at its red line at about 3.
    Screech,  ///< Loops.
    Surf,     ///< Loops; stereo.
    Birds,    ///< Loops; stereo.
    Wind,     ///< Loops; stereo.
    Harbour,  ///< Loops; stereo.
    Turbo,
    Backfire,
    Crash,
    Horn,
    DoubleHorn,
    Klaxon,
    Siren,  ///< Loops.
    Click,
    CountdownBeep,
    CountdownGo,
    Win,
    Lose,
    Cash,
    Refusal,
    Notice,
    count
};

Asset<AudioClip> sound(Assets& assets, Sound which);

}  // namespace cs
