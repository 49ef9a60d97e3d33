#pragma once

#include <initializer_list>
#include <string_view>

#include "content/modelling/mesh_builder.h"

// The pieces that props are made of. They leave out faces that are never seen.

namespace cs {

namespace paints {
inline constexpr Color white = Color::hex(0xf7f3ea);
inline constexpr Color charcoal = Color::hex(0x23262e);
inline constexpr Color steel = Color::hex(0xb9c0c8);
inline constexpr Color timber = Color::hex(0xb98a5a);
inline constexpr Color darkTimber = Color::hex(0x7a573a);
inline constexpr Color glass = Color::hex(0x2f5670);
}  // namespace paints

inline constexpr Material sheet{.doubleSided = true};
/// For signs, which have to be read against the sun too.
inline constexpr Material signFace{.shading = Material::Shading::Unlit};

/// The level unit vector `turns` of a full circle round from +z.
Vec3 compass(float turns);

/// A cylinder with open ends.
void tube(MeshBuilder& mesh, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color);
void pole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color);

struct LatheRing {
    float radius;
    float height;
    Color color{};  ///< Of the band from here to the next ring.
};

/// Turns `rings`, listed from the bottom up, round the y axis.
void lathe(MeshBuilder& mesh, int sides, std::initializer_list<LatheRing> rings);

/// An upright rectangle at depth `z` that faces +z.
void panel(MeshBuilder& mesh, Vec2 centre, Vec2 size, float z, Color color);
/// An upright rectangle on the line between two feet, which faces +z if that runs along +x.
void wall(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Color low, Color high);
/// A level rectangle that faces up.
void lid(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color color);
/// A box that stands on `foot`, and darkens towards it.
void block(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);
/// A square bar with open ends.
void girder(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color);
/// Fills the quad a, b, c, d with `count` stripes that run like its side from a to b.
void stripes(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, int count, Color even, Color odd);
/// Slanted capitals, read from +z.
void signText(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color color);

}  // namespace cs
