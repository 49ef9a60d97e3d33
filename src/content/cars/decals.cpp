/*
 * Projects flat outlines onto the car's shells and hands each patch to a callback, which may write
 * it straight into a mesh. Overlapping decals of different finishes get different lifts.
 */
#include "content/cars/decals.h"

namespace cs {
namespace {

Rect boundsOf(const Decal& decal) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Outline& outline : decal.outlines) {
        for (const Vec2 point : outline) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace

AddPatch addingTo(MeshBuilder& mesh) {
    // Holds the mesh by reference, so the mesh must outlive the returned function.
    return [&mesh](const Shell& patch, const Finish& finish) { patch.addTo(mesh, finish); };
}

void projectDecals(const std::vector<Decal>& decals, float lift, const Canvas& canvas, const AddPatch& add) {
    std::vector<int> layers;
    for (const Decal& decal : decals) {
        int layer = 1;
        // Bounding boxes stand in for the outlines here. Three decals that overlap, with finishes
        // A, B and A, get layers 1, 2 and 3.
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (decals[i].view != decal.view || decals[i].finish == decal.finish) continue;
            if (!boundsOf(decals[i]).intersection(boundsOf(decal)).empty())
                layer = std::max(layer, layers[i] + 1);
        }
        layers.push_back(layer);
        for (const Outline& outline : decal.outlines) {
            add(canvas.seenFrom(decal.view).within(decal.view, outline, layer * lift), decal.finish);
        }
    }
}

}  // namespace cs
