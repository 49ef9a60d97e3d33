#pragma once

#include "content/maps/map_data.h"
#include "scenes/kit/labels.h"

namespace cs {

kit::Words mapTitle(const MapData& map);

constexpr Vec2 postcardSize(float width) {
    return {width, width * 9 / 16};
}

/// A map's picture over its name and its length: "postcard-<map>". The frame that first draws a picture has
/// to build the map, so have it come in after a slide, and several of them one by one.
Widget addPostcard(Widget parent, const MapData& map, float width);

/// The outline of a map's route, which costs next to nothing.
Widget addRouteOutline(Widget parent, const MapData& map);

}  // namespace cs
