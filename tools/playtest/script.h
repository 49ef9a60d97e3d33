#pragma once

#include <iosfwd>

#include "playtest/playthrough.h"

namespace cs::playtest {

/// Plays one line of a script, which is neither empty nor a comment. Throws `Failure` if it fails.
void playLine(Playthrough& game, std::string_view text, std::ostream& out);

/// Plays `script` line by line as it arrives, and prints its results to `out`. docs/playtest.md lists the
/// lines. Throws `Failure` with the script's name and the number of the line that failed.
void playScript(Playthrough& game, std::istream& script, std::string_view name, std::ostream& out);

}  // namespace cs::playtest
