#pragma once

#include "driving/police/dispatcher.h"
#include "driving/police/health.h"
#include "scenes/chase/chase_data.h"
#include "scenes/race/drive.h"

namespace cs {

/// What runs a chase, before anything brings the police in or decides how it ends.
struct Pursuit {
    Ref<DispetcherVoice> radio;  ///< It outlives the rules, to sign off.
    Ref<CentralDispetcher> dispatcher;
    Ref<HealthContainer> health;
    Ref<Object> contact;  ///< The volume round the player's car that the police hurt. Without it they cannot.
};

/// The radio, the dispatcher and the player's health, under the drive's rules. Call `addPause` first.
Pursuit addPursuit(const Drive& drive, const ChaseData& chase);

}  // namespace cs
