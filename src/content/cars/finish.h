#pragma once

#include "platform/render/mesh.h"

namespace cs {

/// What a piece of a car is made of.
struct Finish {
    Material material;
    Color color;

    bool operator==(const Finish&) const = default;
};

namespace finishes {

inline constexpr Material lacquer{.shading = Material::Shading::Glossy, .gloss = 0.7f};
inline constexpr Material lit{.shading = Material::Shading::Unlit};

inline constexpr Finish trim{{}, Color::hex(0x24262c)};
inline constexpr Finish hollow{{}, Color::hex(0x08090b)};  ///< Openings and wheel wells.
inline constexpr Finish carbon{lacquer, Color::hex(0x17191e)};
inline constexpr Finish chrome{lacquer, Color::hex(0xc4cad2)};
inline constexpr Finish glass{lacquer, Color::hex(0x101a26)};
inline constexpr Finish headLamp{lit, Color::hex(0xf0f8ff)};
inline constexpr Finish tailLamp{lit, Color::hex(0xc80f1c)};  ///< Lights up under braking.
inline constexpr Finish indicator{lit, Color::hex(0xffa424)};

/// The colour is the material's tint, so that one car's can be changed without a new mesh.
constexpr Finish paint(Color color, float shade = 1) {
    return {{.shading = Material::Shading::Glossy, .tint = color, .gloss = 0.62f},
            colors::white.shaded(shade)};
}

}  // namespace finishes

}  // namespace cs
