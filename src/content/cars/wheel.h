#pragma once

#include <string_view>

#include "platform/render/mesh.h"

namespace cs {

/// A wheel of the set that the catalogue calls `type`. It turns about its z axis, with its outer face at
/// z = 0 and towards +z. Throws `std::out_of_range` for an unknown type.
Mesh buildWheel(std::string_view type);

/// A rubber flap that hangs behind a tyre of `radius` (metres), whose middle is at `tyre`. It turns with the
/// tyre about the origin, where the wheel is steered.
Mesh buildMudFlap(Vec3 tyre, float radius);

}  // namespace cs
