#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/cars/finish.h"
#include "content/modelling/mesh_builder.h"

namespace cs {

/// A direction from which the right half of a car is drawn on. Outlines are (x, y) from the front and the
/// rear, (z, y) from the side and (x, z) from the top.
enum class CarView { Front, Rear, Side, Top };

/// A convex shape, as seen from some `CarView`.
using Outline = std::vector<Vec2>;

/// The right half of a curved panel, which outlines can be cut from or projected onto.
class Shell {
public:
    using Grid = std::vector<std::vector<Vec3>>;

    Shell() = default;
    /// A sheet through `grid[i][j]` that faces along cross(growing i, growing j). Gentle bends are shaded
    /// smoothly and sharp ones stay creases.
    explicit Shell(const Grid& grid);

    Shell& operator+=(const Shell& other);

    /// What `view` sees of the shell within `outline`, raised by `lift` metres towards the viewer.
    Shell within(CarView view, const Outline& outline, float lift) const;
    /// Removes what `view` sees within `outline`.
    void cut(CarView view, const Outline& outline);
    /// The point of the shell that `view` sees at `at`.
    std::optional<Vec3> pointAt(CarView view, Vec2 at) const;

    /// Unless the finish glows, it darkens towards the road, which hides the sky from it.
    void addTo(MeshBuilder& mesh, const Finish& finish) const;
    void addTo(MeshBuilder& mesh, const Material& material,
               const std::function<Color(float y)>& colorAt) const;

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };
    using Face = std::vector<Corner>;  ///< Flat and convex.

    static bool faces(const Face& face, CarView view);
    /// The part of `face` to the left of the line from `a` to `b`; empty if next to nothing is.
    static Face leftOf(const Face& face, CarView view, Vec2 a, Vec2 b);

    std::vector<Face> faces_;
};

}  // namespace cs
