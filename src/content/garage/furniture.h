#pragma once

#include <vector>

#include "content/modelling/lettering.h"

// What stands and hangs in the workshop. Each piece has its back to a wall at z = 0 and is seen looking along
// +z; it is centred on x = 0, and what stands on the floor starts at y = 0.

namespace cs {

void addShutterDoor(MeshBuilder& mesh);
void addToolChest(MeshBuilder& mesh);
/// With a board of spanners above it.
void addWorkbench(MeshBuilder& mesh);
void addTyreRack(MeshBuilder& mesh);
void addTyreStack(MeshBuilder& mesh, int tyres);
void addShelves(MeshBuilder& mesh);
void addOilDrum(MeshBuilder& mesh, Color color);

/// A sun that sets behind mountains.
void addSunsetPoster(MeshBuilder& mesh);
/// A circuit's plan over a chequered band.
void addCircuitPoster(MeshBuilder& mesh);

/// Glowing tubes in a halo that is `halo` metres wide.
void addNeon(MeshBuilder& mesh, const std::vector<Stroke>& tubes, Color color, float halo);

}  // namespace cs
