#include "content/world/land.h"

#include "content/maps/ground.h"
#include "content/maps/landform.h"
#include "content/maps/triangulation.h"
#include "platform/core/random.h"

namespace cs {
namespace {

// Metres.
constexpr float horizon = worldExtent + 500;
constexpr float finestCell = 15, coarsestCell = 8 * finestCell;
constexpr float openWater = 40;  ///< From the shore; beyond it no detail shows.
constexpr float edgeStep = 12;   ///< Between the points round a yard or a dock.
constexpr float leastGap = 2.5f;
constexpr float roadsideGap = 5;
constexpr float quayBatter = 0.15f;  ///< From the line of a quay to its top, and to its foot.
constexpr float tuck = 0.14f;        ///< The land is drawn this far below the asphalt's edge.
constexpr float onAsphalt = 0.5f;    ///< The clearance up to which a point counts as paved.
constexpr float borderWidth = 45, borderWander = 70, wanderSize = 110;

/// Calls `visit` with points no more than `edgeStep` apart, all round an outline.
template <class Visit>
void walkRound(const std::vector<Vec2>& outline, Visit visit) {
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / edgeStep));
        for (int i = 0; i < steps; ++i) visit(blend(from, to, fraction(0, steps, i)));
        from = to;
    }
}

/// Chooses the sheet's corners: along every edge that it has to follow, and loosely between them.
class Surveyor {
public:
    explicit Surveyor(const WorldData& world)
        : world_(world),
          dock_{.centre = world.relief.dock.centre(), .size = world.relief.dock.size(), .rounding = 0} {
        for (const Yard& yard : world.paving.yards)
            walkRound(yard.outline(), [&](Vec2 point) { add(point); });
        for (const WorldRoad& road : world.paving.roads) addRoad(road);
        addQuays();
        for (float x = -horizon; x < horizon; x += coarsestCell) {
            for (float z = -horizon; z < horizon; z += coarsestCell) addCountry({x, z}, coarsestCell);
        }
    }

    std::vector<Vec2> points;

private:
    void add(Vec2 point) {
        const auto isClose = [&](Vec2 other) { return glm::distance(point, other) < leastGap; };
        const auto [x, z] = tileOf(point, 2 * leastGap);
        for (int i = 0; i < 9; ++i) {
            const auto tile = taken_.find({x + i % 3 - 1, z + i / 3 - 1});
            if (tile != taken_.end() && std::ranges::any_of(tile->second, isClose)) return;
        }
        taken_[{x, z}].push_back(point);
        points.push_back(point);
    }

    /// A sloping bend is twisted: in large facets, their diagonals would be felt as bumps.
    void addRoad(const WorldRoad& road) {
        constexpr float noSlope = 0.012f;
        for (int i = 0; i < std::ssize(road.centreLine); ++i) {
            const float along = i * road.spacing;
            const Pose middle = road.poseAt(along);
            const bool isSloping = std::abs(middle.forward().y) > noSlope;
            if (isSloping) add(onPlan(middle.position));
            if (!isSloping && i % 2) continue;
            for (const float side : {-1.0f, 1.0f})
                add(onPlan(middle.toWorld(axis::right * (side * road.edgeAt(along)))));
        }
    }

    /// Pairs of points, one just ashore and one just afloat, between which the sheet drops like a wall.
    void addQuays() {
        const auto [min, max] = world_.relief.dock;
        const Vec2 stretch = 2 * quayBatter / dock_.size;
        walkRound({min, {min.x, max.y}, max, {max.x, min.y}}, [&](Vec2 point) {
            const Vec2 outwards = (point - dock_.centre) * stretch;
            points.insert(points.end(), {point + outwards, point - outwards});
        });
    }

    /// Gives a square one point, somewhere near its middle, or quarters it if that is too few.
    void addCountry(Vec2 centre, float size) {
        if (size > finestCell && world_.relief.inland(centre) > -openWater - size / 2) {
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
                addCountry(centre + corner * (size / 4), size / 2);
            return;
        }
        const Vec2 place = centre + size * Vec2{random_.range(-0.3f, 0.3f), random_.range(-0.3f, 0.3f)};
        if (std::abs(dock_.clearance(place)) > edgeStep / 2 &&
            world_.paving.survey(place).clearance > roadsideGap)
            points.push_back(place);
    }

    const WorldData& world_;
    const Yard dock_;
    std::map<Tile, std::vector<Vec2>> taken_;
    Random random_;
};

/// The districts' soils, which melt into each other at their borders, into sand by the sea, and into snow.
class Soils {
public:
    explicit Soils(const WorldData& world)
        : world_(world),
          sand_(world.file["ground"]["sand"].color()),
          snow_(world.file["ground"]["snow"].color()),
          snowLine_(world.file["ground"]["snowLine"].number(0, 1000)) {
        for (const District& district : world.districts) {
            const std::vector<Data> soil = world.file["districts"][district.name]["soil"].items(3);
            layers_.push_back({soil[0].color(), soil[1].color(), soil[2].color()});
        }
    }

    Color operator()(Vec3 point, int layer) const {
        constexpr float shoreFoot = 0.7f, shoreTop = 1.8f, thaw = 8;  // Metres of height.
        const Vec2 place = onPlan(point) + borderWander * (noiseAt(onPlan(point), wanderSize) - 0.5f);
        const float nearest = world_.districtAt(place).distanceTo(place);
        Color soil;
        float total = 0;
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const float weight = fraction(borderWidth, 0, world_.districts[i].distanceTo(place) - nearest);
            if (weight == 0) continue;
            total += weight;
            soil = blend(soil, layers_[i][std::min(layer, 2)], weight / total);
        }
        soil = blend(sand_, soil, fraction(shoreFoot, shoreTop, point.y));
        return blend(soil, snow_, fraction(snowLine_ - thaw, snowLine_, point.y));
    }

private:
    const WorldData& world_;
    Color sand_, snow_;
    float snowLine_;
    std::vector<std::array<Color, 3>> layers_;
};

}  // namespace

FacetSheet buildLand(const WorldData& world) {
    const std::vector<Vec2> plan = Surveyor(world).points;
    std::vector<Vec3> points;
    points.reserve(plan.size());
    for (const Vec2 place : plan) points.push_back(world.onGround(place));
    FacetSheet land(3 * coarsestCell);
    for (const auto& [a, b, c] : triangulate(plan)) land.add({points[a], points[b], points[c]});
    return land;
}

std::vector<Scenery::Chunk> paintLand(const WorldData& world, const FacetSheet& land) {
    const auto isPaved = [&](Vec3 point) { return world.paving.survey(onPlan(point)).clearance < onAsphalt; };
    std::vector<Facet> seen;
    for (Facet facet : land.facets()) {
        int paved = 0;
        for (Vec3& corner : facet) {
            if (!isPaved(corner)) continue;
            corner.y -= tuck;
            ++paved;
        }
        const auto [a, b, c] = facet;
        const bool isCovered =
            paved == 3 && std::ranges::all_of(std::array{a + b, b + c, c + a},
                                              [&](Vec3 sum) { return isPaved(sum / 2.0f); });
        if (!isCovered) seen.push_back(facet);
    }
    return buildGround(seen, world.file["ground"], Soils(world));
}

}  // namespace cs
