#pragma once

#include <sstream>
#include <string>

#include "playtest/script.h"

namespace cs::playtest {

/// Plays `lines` of a script on `game`, as the playtest tool would, and keeps what they print to itself.
inline void playLines(Playthrough& game, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    playScript(game, script, "script", out);
}

}  // namespace cs::playtest
