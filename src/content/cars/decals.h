#pragma once

#include <functional>

#include "content/cars/car_model.h"

namespace cs {

/// What takes decals from each direction. The ends are apart so that a lamp does not show on the cabin too.
struct Canvas {
    const Shell &ends, &side, &top;

    const Shell& seenFrom(CarView view) const {
        return view == CarView::Side ? side : view == CarView::Top ? top : ends;
    }
};

using AddPatch = std::function<void(const Shell&, const Finish&)>;

AddPatch addingTo(MeshBuilder& mesh);

/// Projects the decals, each `lift` above the earlier ones of another finish that it overlaps.
void projectDecals(const std::vector<Decal>& decals, float lift, const Canvas& canvas, const AddPatch& add);

}  // namespace cs
