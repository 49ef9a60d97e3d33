#pragma once

#include "driving/police/dispatcher.h"
#include "driving/police/health.h"
#include "scenes/race/drive.h"

// What a chase shows over the drive's HUD, in place of the drift score.

namespace cs {

struct ChaseSigns {
    Widget column;         ///< Below the board, where they stand one under the other.
    Ref<Object> escaping;  ///< For the dispatcher: shown while no car chases.
    Ref<Object> hiding;    ///< For the hideouts: shown while the player waits in one.
};

/// The pursuit's board, with its time, level, score and cars, and the health: all the labels of
/// `dispatcher` and of `health`.
ChaseSigns addChaseHud(const Drive& drive, CentralDispetcher& dispatcher, HealthContainer& health);

/// Shows the police cars on the drive's minimap, and `hideouts` while they are shown.
void addPoliceToMinimap(const Drive& drive, const List<Ref<Object>>& hideouts);

}  // namespace cs
