#pragma once

#include <string_view>
#include <vector>

#include "content/modelling/mesh_builder.h"

// Flat artwork for dials and signs. It lies in the plane z = 0, and is read looking along +z.

namespace cs {

using Stroke = std::vector<Vec2>;

/// The pen strokes of `text` round `centre`. There are digits and capitals; anything else leaves a gap.
std::vector<Stroke> lettering(std::string_view text, Vec2 centre, float height);

/// A band along `stroke` with rounded ends, whose colour runs from `middle` to `edge`.
void addStroke(MeshBuilder& mesh, const Stroke& stroke, float width, Color middle, Color edge);
/// A plain band with square ends.
void addStroke(MeshBuilder& mesh, const Stroke& stroke, float width, Color color);

}  // namespace cs
