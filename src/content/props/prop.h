#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/modelling/mesh_builder.h"
#include "platform/core/random.h"
#include "platform/render/scenery.h"

namespace cs {

enum class Detail { Near, Middle, Far };

/// One version of a prop in the making. Its origin is on the ground, and its front looks along +z.
struct PropModel : MeshBuilder {
    Color paint;  ///< The colour that a map chooses.
    Detail detail;
    Random random;  ///< Starts alike for every detail of one version.

    bool isNear() const { return detail == Detail::Near; }

    /// The value for this detail.
    template <class T>
    T byDetail(T near, T middle, T far) const {
        return detail == Detail::Near ? near : detail == Detail::Middle ? middle : far;
    }
};

/// Something that a map can name and stand on its ground.
struct PropKind {
    std::string_view name;
    void (*build)(PropModel&);
    float footprint;  ///< The radius, in metres, that it keeps to itself.
    /// Metres up to which each `Detail` is drawn; 0 leaves that one out.
    std::array<float, 3> ranges;
    bool castsShadow = true;
    Vec3 bulk{};  ///< The size of a box on its origin that cameras keep out of, if it is large and solid.
};

/// Null if there is no such prop.
const PropKind* findProp(std::string_view name);
/// The meshes of one version of `kind`, placed nowhere yet.
Scenery::Props modelProp(const PropKind& kind, Color paint);

// The families. A new prop is a function and a row in its family's table.
std::span<const PropKind> tracksideProps();
std::span<const PropKind> natureProps();
std::span<const PropKind> woodlandProps();
std::span<const PropKind> timberProps();
std::span<const PropKind> alpineProps();
std::span<const PropKind> airfieldProps();
std::span<const PropKind> desertProps();
std::span<const PropKind> beachProps();
std::span<const PropKind> maritimeProps();
std::span<const PropKind> freightProps();
std::span<const PropKind> harbourProps();
std::span<const PropKind> gardenProps();
std::span<const PropKind> templeProps();

}  // namespace cs
