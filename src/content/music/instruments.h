#pragma once

#include <string_view>

#include "content/sounds/synth.h"

namespace cs::music {

/// A sound, and its place in the mix.
struct Instrument {
    enum class Pump { None, Drives, Follows };

    std::string_view name;
    /// One note that is held for `length` seconds. Drums take no notice of either.
    synth::Patch (*play)(float hz, float length);
    float level;
    float release;           ///< Seconds over which it dies away after the note's end.
    float pan = 0;           ///< From -1 on the left to 1 on the right.
    float spread = 0;        ///< How far its notes alternate to either side of that.
    float echo = 0;          ///< The share that is sent to the echo.
    float reverb = 0;        ///< Likewise.
    Pump pump = Pump::None;  ///< Those that follow give way for a moment whenever one that drives is struck.
};

/// Null if there is none of that name.
const Instrument* findInstrument(std::string_view name);

}  // namespace cs::music
