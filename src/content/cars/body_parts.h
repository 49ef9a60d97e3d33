#pragma once

#include "content/cars/panels.h"

// The solid parts that are bolted to the bodywork. All but the plate come as their right half.

namespace cs {

/// A solid between two x.
struct Slab {
    Outline outline;  ///< (z, y), running forwards along its upper edge.
    float fromX, toX;
    Finish finish;
};

void addSlab(MeshBuilder& mesh, const Slab& slab);
/// What the driver can see: the mirror and the scoops on the bonnet.
void addPartsInView(MeshBuilder& mesh, const CarModel& model, const Panels& panels);
/// The other scoops, the wing, the splitter, the skirt, the diffuser and the exhausts.
void addPartsOutOfView(MeshBuilder& mesh, const CarModel& model, const Panels& panels);
void addNumberPlate(MeshBuilder& mesh, const BodyKit::Plate& plate, const Panels& panels);
/// A backfire from each exhaust.
void addFlames(MeshBuilder& mesh, const BodyKit& kit, const Panels& panels);

}  // namespace cs
