#pragma once

#include "content/props/prop.h"

namespace cs {

inline constexpr Vec3 containerSize{2.5f, 2.6f, 12.2f};

/// A block of containers that stands on the origin, `rows` wide and up to `tiers` high, lying along z.
void addContainers(PropModel& m, int rows, int tiers);

}  // namespace cs
