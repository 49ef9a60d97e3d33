#pragma once

#include "scenes/chase/pursuit.h"

namespace cs {

struct ChaseResults {
    Ref<Object> escaped, arrested;  ///< `win` and `lose`.
};

/// The escape and the arrest. Whichever comes first takes the rules and the other away, and ends the drive.
ChaseResults addChaseResults(const Drive& drive, const Pursuit& pursuit);

}  // namespace cs
