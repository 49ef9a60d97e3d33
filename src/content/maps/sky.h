#pragma once

#include "platform/core/data.h"
#include "platform/render/environment.h"

namespace cs {

/// The light, the air and the horizon of a map's `[sky]`.
Environment buildSky(const Data& sky);

}  // namespace cs
