#pragma once

#include "platform/render/environment.h"

namespace cs {

/// The garage, with its light baked in. A car belongs on the platform at the origin, heading `carYaw`.
/// It is built to be seen from the -x, -z side, and its floor lets through whatever is drawn below y = 0.
Mesh buildWorkshop(float carYaw);

/// The light that suits a car in it.
Environment workshopEnvironment();

}  // namespace cs
