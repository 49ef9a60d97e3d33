#pragma once

#include "scenes/chase/chase_data.h"
#include "scenes/race/drive.h"

namespace cs {

/// Rings of light in which the player can lie low, under the drive's rules: five seconds there with no police
/// car near switches `escaped` on. `hiding` is shown while the player waits. Returns the rings, which are
/// hidden while the police are near.
List<Ref<Object>> addHideouts(const Drive& drive, const ChaseData& chase, Ref<Object> escaped,
                              Ref<Object> hiding);

}  // namespace cs
