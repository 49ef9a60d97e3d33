#pragma once

#include "content/maps/map_data.h"
#include "scenes/kit/labels.h"

namespace cs {

kit::Words mapTitle(const MapData& map);

/// A map's picture, with its name, its length and the outline of its route.
Widget addMapCard(Widget parent, const MapData& map);

}  // namespace cs
