#pragma once

#include "content/cars/panels.h"

// The solid parts that are bolted to the bodywork. Each function adds the right half.

namespace cs {

/// The mirror, the scoops and the wing.
void addUpperParts(MeshBuilder& mesh, const CarModel& model, const Panels& panels);
/// The splitter, the skirt, the diffuser and the exhausts.
void addLowerParts(MeshBuilder& mesh, const CarModel& model, const Panels& panels);
/// A backfire from each exhaust.
void addFlames(MeshBuilder& mesh, const BodyKit& kit, const Panels& panels);

}  // namespace cs
