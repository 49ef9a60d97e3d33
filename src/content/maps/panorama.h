#pragma once

#include "content/modelling/mesh_builder.h"
#include "platform/core/data.h"
#include "platform/render/environment.h"

namespace cs {

/// Adds to a backdrop the view from high ground: a valley far below, and snowy peaks all round it. It is
/// modelled in the round, with `air`'s light and haze painted on, and lies within `reach` of the origin.
void addPanorama(MeshBuilder& backdrop, const Data& data, const Environment& air, float reach);

}  // namespace cs
