#pragma once

namespace cs::playtest {

/// The night yard's figures: its frame rate on foot, and that of the drive out of it.
void addQuestFigures();

}  // namespace cs::playtest
