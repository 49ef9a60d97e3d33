#pragma once

#include "content/maps/facet_sheet.h"
#include "content/props/prop.h"

namespace cs {

float numberOr(const Data& table, std::string_view key, float fallback, float low, float high);

/// An interval, written [low, high].
struct Range {
    float low, high;

    bool holds(float value) const { return value >= low && value <= high; }
    float draw(Random& random) const { return random.range(low, high); }
};

Range readRange(const Data& range, Range limits);

/// Gathers the props that are stood on a piece of land, and knows which ground they have taken.
class PropPlot {
public:
    /// A prop in the colours of a palette, which take turns.
    struct Versions {
        const PropKind& kind;
        std::vector<Color> paints;
        std::size_t placed = 0;
    };

    explicit PropPlot(Data palettes) : palettes_(std::move(palettes)) {}

    /// Those of a rule's `prop` and `palette`.
    Versions versionsOf(const Data& rule) const;
    /// The one whose turn it is.
    Scenery::Props& nextOf(const Versions& versions);
    void place(Versions& versions, const Scenery::Placement& placement);
    bool isTaken(Vec2 spot, float radius) const;

    std::vector<Scenery::Props> finish();

private:
    struct Footprint {
        Vec2 centre;
        float radius;
    };

    const Data palettes_;
    /// By name and paint.
    std::map<std::tuple<std::string_view, float, float, float>, Scenery::Props> props_;
    std::map<Tile, std::vector<Footprint>> taken_;
};

}  // namespace cs
