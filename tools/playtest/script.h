#pragma once

#include <iosfwd>

#include "playtest/playthrough.h"

namespace cs::playtest {

/// Plays `script` line by line as it arrives, and prints its results to `out`. docs/playtest.md lists the
/// lines. Throws `Failure` with the script's name and the number of the line that failed.
void playScript(Playthrough& game, std::istream& script, std::string_view name, std::ostream& out);

}  // namespace cs::playtest
