#pragma once

#include <array>

#include "platform/core/assets.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

// The models of the night yard, low-poly and lit by its lamps.

namespace cs {

struct YardMeshes {
    Asset<Mesh> yard;  ///< Ground, barn, fences, lamps and trees.
    Asset<Mesh> lectern, arrow, fuelCan, panel, pump, keyTable, ghost, monster;
};

YardMeshes yardMeshes(Assets& assets);

/// A moonless sky over the yard, and its fog.
Environment nightAir();

/// The electric panel's three wires: yellow, blue and pink.
inline constexpr std::array<Color, 3> wireTints{Color::hex(0xffd23c), Color::hex(0x3ca8ff),
                                                Color::hex(0xff5ab4)};

/// Lifts and lowers its object a little, and turns it, so that a hint arrow catches the eye.
class Bob : public Component {
    void onStart() override { rest_ = object().localPose().position; }
    void onUpdate() override;

    Vec3 rest_{};
};

}  // namespace cs
