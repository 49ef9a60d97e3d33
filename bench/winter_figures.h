#pragma once

namespace cs::playtest {

/// The New Year derby's figure: its frame rate once ten minutes of enemies have come in.
void addWinterFigures();

}  // namespace cs::playtest
