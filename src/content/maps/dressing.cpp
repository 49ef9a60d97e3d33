/*
 * Decides where a map's props stand and gathers them, with the boxes of large ones near the road,
 * into a Dressing. dressMap drives one Dresser: gantries, corner boards and landmarks go to fixed
 * places, then scatter tries random spots and drops those that break a rule or are taken. Every
 * prop passes through Dresser::place, which hands it to the shared PropPlot and notes its box if a
 * camera could reach it. Course answers what is near the road, and Terrain gives height, slope and
 * the way to water.
 */
#include "content/maps/dressing.h"

#include <optional>

#include "content/maps/prop_plot.h"

namespace cs {
namespace {

// Metres.
constexpr float gantryReach = 9;   ///< The `Course::reach` that gantries are modelled for.
// Compared as curvature times radius, so a straight needs no division by zero: a 50 m bend gives
// 1.24 and gets boards, a 100 m bend gives 0.62 and does not.
constexpr float boardRadius = 62;  ///< Tighter bends have corner boards.
constexpr float boardSetback = 1.9f;
// The least gap between barrier and prop. It bounds `fromRoad`, landmarks and how far a mesh may
// lean.
constexpr float barrierRoom = 0.7f;
constexpr float headroom = 4.3f;
constexpr float pastEnds = 40;    ///< How far props are scattered beyond the ends of the road.
constexpr float cameraReach = 8;  ///< How far beyond a barrier a camera can swing.

constexpr int stationsPerBoard = 4;
constexpr float boardAngle = 40;  ///< Degrees that a board is turned from the traffic towards the road.

enum class Facing { Anywhere, Road, Traffic, Water, North };

Facing readFacing(const Data& rule) {
    using enum Facing;
    if (!rule.has("facing")) return Anywhere;
    return rule["facing"].choice<Facing>(
        {{"road", Road}, {"traffic", Traffic}, {"water", Water}, {"north", North}});
}

/// Where a prop may be strewn, and how thickly.
struct ScatterRule {
    // A default of 0 for clumps and grid lies outside their range of 1 to 1000, so it can only
    // mean that the rule leaves them out.
    ScatterRule(const Data& rule, Range wholeRoad)
        : along(rule.has("along") ? readRange(rule["along"], wholeRoad) : wholeRoad),
          fromRoad(readRange(rule["fromRoad"], {barrierRoom, 500})),
          heights(readRange(rule["heights"], {-1000, 1000})),
          slopes(rule.has("slopes") ? std::optional(readRange(rule["slopes"], {0, 90})) : std::nullopt),
          scales(rule.has("scales") ? readRange(rule["scales"], {0.1f, 20}) : Range{1, 1}),
          density(rule["density"].number(0, 1000)),
          clumpSize(numberOr(rule, "clumps", 0, 1, 1000)),
          gridSize(numberOr(rule, "grid", 0, 1, 1000)),
          facing(readFacing(rule)) {}

    int tries() const {
        // The strip lies on both sides of the road, hence the 2. For 1000 m of road and 5 to 25 m
        // from it, that is 4 hectares, and a density of 50 makes 200 tries.
        const float hectares = (along.high - along.low) * 2 * (fromRoad.high - fromRoad.low) / 10'000;
        return roundToInt(hectares * density);
    }

    bool isBetweenClumps(Vec2 spot) const { return clumpSize > 0 && noiseAt(spot, clumpSize) < 0.5f; }

    // Rounds to a grid fixed on the plan, not to the road: with a size of 10, (23, 47) goes to
    // (20, 50). Several tries can land on one spot, and scatter's isTaken test sorts that out.
    Vec2 linedUp(Vec2 spot) const { return gridSize > 0 ? glm::round(spot / gridSize) * gridSize : spot; }

    Range along, fromRoad, heights;
    std::optional<Range> slopes;  ///< Degrees.
    Range scales;
    float density;    ///< Tries to the hectare.
    float clumpSize;  ///< Metres; 0 spreads the props evenly.
    float gridSize;   ///< Metres between the rows that the props stand in; 0 for no rows.
    Facing facing;
};

using Versions = PropPlot::Versions;

class Dresser {
public:
    Dresser(const Course& course, const Terrain& terrain, const Data& map)
        : course_(course), terrain_(terrain), plot_(map["palettes"]) {}

    void addGantries(const Data& gantries) {
        // Stretches a gantry to the road and turns it to face the traffic: a reach of 11 m gives a
        // scale of 11 / 9, or 1.22.
        const auto span = [&](Versions& versions, float along) {
            const Pose pose = course_.poseAt(along);
            place(versions, {pose.position, yawOf(-pose.forward()), course_.reach() / gantryReach});
        };
        if (course_.startMarked()) {
            Versions start = plot_.versionsOf(gantries["start"]);
            // Half a station, 1.5 m, past the line, as at the finish.
            span(start, Course::spacing / 2);
        }
        if (course_.finishMarked()) {
            Versions finish = plot_.versionsOf(gantries["finish"]);
            span(finish, course_.length() + Course::spacing / 2);
        }
        for (const Data& other : gantries["others"].items()) {
            Versions versions = plot_.versionsOf(other);
            for (const Data& along : other["along"].items()) {
                span(versions, along.number(0, course_.length()));
            }
        }
    }

    void addCornerBoards(const Data& boards) {
        Versions left = plot_.versionsOf(boards["left"]), right = plot_.versionsOf(boards["right"]);
        for (int i = 0; i <= course_.lastIndex(); i += stationsPerBoard) {
            const float curvature = course_.stations()[i].curvature;
            if (std::abs(curvature) * boardRadius < 1) continue;
            // In a right-hand bend the outside is the left, so `across` is negative. The same sign
            // turns the board by 40 degrees towards the road on either side.
            const float outside = curvature > 0 ? -1 : 1;
            const Pose pose = course_.poseAt(course_.alongAt(i), outside * (course_.reach() + boardSetback));
            place(curvature > 0 ? right : left,
                  {pose.position, yawOf(-pose.forward()) + outside * boardAngle});
        }
    }

    /// One prop, or a row of them, at a given place beside the road or on the plan.
    void addLandmark(const Data& landmark) {
        Versions versions = plot_.versionsOf(landmark);
        const bool followsRoad = !landmark.has("on");
        const Data where = landmark[followsRoad ? "at" : "on"];
        // Either metres along and across the road, or x and z on the plan.
        const Vec2 at = where.vec2();
        const int count = landmark.has("count") ? landmark["count"].integer(1, 1000) : 1;
        // The gap is asked for only when there is a row, so a single prop need not give one.
        const float gap = count > 1 ? landmark["every"].number(0.5f, 1000) : 0;
        const float turn = numberOr(landmark, "turn", 0, -180, 180);
        const float scale = numberOr(landmark, "scale", 1, 0.1f, 20);
        for (int i = 0; i < count; ++i) {
            // A row beside the road follows its bends, while one on the plan runs straight, in the
            // direction that `turn` gives.
            const Pose pose = followsRoad
                                  ? course_.poseAt(at.x + i * gap, at.y)
                                  : Pose{atHeight(at, 0) + euler(0, turn, 0) * axis::right * (i * gap)};
            const Vec2 spot = onPlan(pose.position);
            // Checked for each prop, since a row can start clear of the road and run into it
            // further on.
            if (course_.clearance(spot) < barrierRoom) where.fail("puts a prop on the road");
            place(versions, {surfaceAt(spot), yawFor(readFacing(landmark), pose) + turn, scale});
        }
    }

    void scatter(const Data& data) {
        const ScatterRule rule(
            data, {course_.alongAt(0) - pastEnds, course_.alongAt(course_.lastIndex()) + pastEnds});
        Versions versions = plot_.versionsOf(data);
        // A spot that fails a test uses up its try, so density is an upper limit on the props and
        // crowded ground ends up with fewer.
        for (int tries = rule.tries(); tries > 0; --tries) {
            const float side = random_.chance(0.5f) ? -1 : 1;
            // Counted from the barrier, not from the centre line, so the rule holds for roads of
            // any width.
            const float across = side * (course_.reach() + rule.fromRoad.draw(random_));
            const Pose pose = course_.poseAt(rule.along.draw(random_), across);
            const Vec2 spot = rule.linedUp(onPlan(pose.position));
            if (rule.isBetweenClumps(spot)) continue;

            const float scale = rule.scales.draw(random_);
            // The land's own height is tested, not the surface that the prop will stand on, so a
            // rule with heights below 0 can pick out water.
            if (!rule.heights.holds(terrain_.heightAt(spot)) ||
                plot_.isTaken(spot, versions.kind.footprint * scale))
                continue;
            // The spot was drawn clear of one stretch of road, but lining up may have moved it, or
            // another stretch may pass close by.
            if (course_.clearance(spot) < rule.fromRoad.low) continue;
            if (rule.slopes && !rule.slopes->holds(terrain_.slopeAt(spot))) continue;

            const Scenery::Placement placement{surfaceAt(spot), yawFor(rule.facing, pose), scale};
            // Needs the final yaw and scale, as the same mesh may clear the road one way round and
            // not another.
            if (!leansIntoRoad(*plot_.nextOf(versions).details.front().mesh, placement))
                place(versions, placement);
        }
    }

    // Moves the boxes out, so it must be the last call on a Dresser.
    Dressing finish() { return {plot_.finish(), std::move(bulks_)}; }

private:
    /// On the land, or afloat.
    Vec3 surfaceAt(Vec2 spot) const { return atHeight(spot, std::max(terrain_.heightAt(spot), 0.0f)); }

    float yawFor(Facing facing, const Pose& beside) {
        const Vec2 spot = onPlan(beside.position);
        switch (facing) {
            case Facing::Road: return yawOf(course_.nearest(spot) - beside.position);
            case Facing::Traffic: return yawOf(-beside.forward());
            case Facing::Water: return yawOf(atHeight(terrain_.towardsWater(spot), 0));
            case Facing::North: return 0;
            case Facing::Anywhere: break;
        }
        // Only Anywhere gets here, so the other facings draw no random number.
        return random_.range(0, 360);
    }

    void place(Versions& versions, const Scenery::Placement& placement) {
        plot_.place(versions, placement);
        const Vec2 spot = onPlan(placement.position);
        const Vec3 size = versions.kind.bulk * placement.scale;
        // The limit is half the box's diagonal on the plan plus the camera's 8 m: a box of 6 by 8
        // m is kept if its middle is less than 13 m from the barrier. A height of 0 marks a kind
        // without a box.
        if (size.y > 0 && course_.clearance(spot) < glm::length(onPlan(size)) / 2 + cameraReach) {
            bulks_.push_back(
                {{placement.position + axis::up * (size.y / 2), euler(0, placement.yaw, 0)}, size});
        }
    }

    /// A crown may hang over the road, but only well above the cars and their cameras.
    bool leansIntoRoad(const Mesh& mesh, const Scenery::Placement& placement) const {
        const Pose pose{placement.position, euler(0, placement.yaw, 0)};
        // Taken into the prop's frame once, which saves turning every vertex. The pose holds no
        // scale, so vertices are scaled below. road.y is the road's height above the prop's foot.
        const Vec3 road = pose.toLocal(course_.nearest(onPlan(pose.position)));
        // The prop must not stand on the centre line, where there is no direction to normalize;
        // scatter's clearance test has ruled that out.
        const Vec2 towardsRoad = glm::normalize(onPlan(road));
        // With the prop 15 m from the centre line and a reach of 11, a low vertex may extend 3.3 m
        // towards the road.
        const float room = glm::length(onPlan(road)) - course_.reach() - barrierRoom;
        return std::ranges::any_of(mesh.vertices, [&](const Mesh::Vertex& vertex) {
            const Vec3 point = vertex.position * placement.scale;
            return point.y < road.y + headroom && glm::dot(onPlan(point), towardsRoad) > room;
        });
    }

    // Held by reference, so course and terrain must outlive the Dresser.
    const Course& course_;
    const Terrain& terrain_;
    PropPlot plot_;
    Random random_;
    std::vector<Bulk> bulks_;
};

}  // namespace

Dressing dressMap(const Course& course, const Terrain& terrain, const Data& map) {
    Dresser dresser(course, terrain, map);
    // These three steps never ask whether a spot is taken; only scatter does. Run earlier, it
    // could fill places that the fixed props then stand in.
    dresser.addGantries(map["road"]["gantries"]);
    dresser.addCornerBoards(map["road"]["boards"]);
    for (const Data& landmark : map["props"]["landmarks"].items()) dresser.addLandmark(landmark);
    for (const Data& rule : map["props"]["scatter"].items()) dresser.scatter(rule);
    return dresser.finish();
}

}  // namespace cs
