#pragma once

#include "content/sounds/synth.h"

// Each gives `length` seconds of one sound, at any level. The table in sounds.cpp sets both.

namespace cs::synth {

// world_sounds.cpp. The loops need a whole number of seconds.
Wave engineLoop(float length);
Wave screechLoop(float length);
Wave surfLoop(float length);
Wave turbo(float length);
Wave backfire(float length);
Wave crash(float length);
Wave horn(float length);
Wave doubleHorn(float length);  ///< Two blasts, the second held.
Wave klaxon(float length);      ///< An old car's horn, which winds up.
Wave sirenLoop(float length);

// ambient_sounds.cpp
Wave birdsLoop(float length);
Wave windLoop(float length);
Wave harbourLoop(float length);

// interface_sounds.cpp
Wave click(float length);
Wave countdownBeep(float length);
Wave countdownGo(float length);
Wave winJingle(float length);
Wave loseJingle(float length);
Wave cash(float length);
Wave refusal(float length);
Wave notice(float length);

}  // namespace cs::synth
