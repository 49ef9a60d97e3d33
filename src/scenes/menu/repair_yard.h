#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The lot outside the repair service, seen from above, where the parts that the player asks for are left.
struct Yard {
    static constexpr int spotCount = 6;

    Widget view;              ///< Starts switched off.
    List<Ref<Object>> spots;  ///< Buttons called "spot-<n>", switched off until one is lit.
    Widget back;              ///< To the workshop.
};

Yard addYard(Widget parent);

/// A small plan of the yard, with a marker on each spot, switched off, by the same index.
List<Ref<Object>> addYardMap(Widget parent, Vec2 size);

}  // namespace cs
