#pragma once

namespace cs::playtest {

/// The police chase's figures: its frame rate with 15 cars, and the physics with 30.
void addChaseFigures();

}  // namespace cs::playtest
