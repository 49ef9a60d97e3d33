/*
 * Stands props in the world's districts and collects the obstacles that cars can meet. A single
 * dresser carries the plot, the random numbers and the obstacles through landmarks, rows and
 * scatter. Every prop goes down through `place`, and rows and scatter first ask the plot whether a
 * spot is taken, so the order of the rules decides which props get the room.
 */
#include "content/world/world_dressing.h"

#include "content/maps/landform.h"
#include "content/maps/prop_plot.h"

namespace cs {
namespace {

constexpr float outskirts = 1.9f;  ///< How far a district's props are strewn, in radii.
constexpr float rowRoom = 1.2f;    ///< Metres that a row keeps from the asphalt, so it breaks at junctions.

using Versions = PropPlot::Versions;

// The fallback is returned as it is, without a check against `limits`.
Range rangeOr(const Data& rule, std::string_view key, Range fallback, Range limits) {
    return rule.has(key) ? readRange(rule[key], limits) : fallback;
}

/// Where in a district a prop may be strewn, and how thickly.
struct ScatterRule {
    explicit ScatterRule(const Data& rule)
        : fromRoad(readRange(rule["fromRoad"], {0, Paving::reach})),
          heights(rangeOr(rule, "heights", {1.2f, 1000}, {-1000, 1000})),
          slopes(rangeOr(rule, "slopes", {0, 32}, {0, 90})),
          scales(rangeOr(rule, "scales", {1, 1}, {0.1f, 20})),
          density(rule["density"].number(0, 1000)),
          clumpSize(numberOr(rule, "clumps", 0, 1, 1000)),
          gridSize(numberOr(rule, "grid", 0, 1, 1000)) {}

    Range fromRoad, heights;
    Range slopes;  ///< Degrees.
    Range scales;
    float density;    ///< Tries to the hectare.
    float clumpSize;  ///< Metres; 0 spreads the props evenly.
    float gridSize;   ///< Metres between the rows that the props stand in, facing north; 0 for no rows.
};

// Keeps references to the world and its land, so both must outlive it.
class Dresser {
public:
    Dresser(const WorldData& world, const FacetSheet& land, const Data& file)
        : world_(world), land_(land), plot_(file["palettes"]) {
        using enum Obstacle::Form;
        for (const auto& [key, form] :
             {std::pair("posts", Post), {"boxes", Box}, {"hulls", Hull}, {"frames", Frame}}) {
            for (const Data& prop : file["solid"][key].items()) {
                // A misspelt name would otherwise match nothing in `place`, and its props would
                // have no obstacle.
                if (!findProp(prop.text())) prop.fail("names no prop");
                forms_[prop.text()] = form;
            }
        }
    }

    /// One prop, or `count` of them a `step` apart.
    void addLandmark(const Data& landmark) {
        Versions versions = plot_.versionsOf(landmark);
        const int count = landmark.has("count") ? landmark["count"].integer(1, 1000) : 1;
        // Read only when there is more than one, so a single landmark needs no `step`.
        const Vec2 step = count > 1 ? readPlace(landmark["step"]) : Vec2();
        for (int i = 0; i < count; ++i) {
            // Landmarks are not tested for room or for district: they stand where the file puts
            // them.
            place(versions, readPlace(landmark["on"]) + step * static_cast<float>(i),
                  numberOr(landmark, "turn", 0, -180, 180), numberOr(landmark, "scale", 1, 0.1f, 20));
        }
    }

    /// Props `every` so many metres along the roads of a district, facing them: `aside` metres from the
    /// asphalt, on each side in turn.
    void addRow(const District& district, const Data& row) {
        Versions versions = plot_.versionsOf(row);
        const float every = row["every"].number(2, 1000), aside = row["aside"].number(rowRoom, 100);
        const Range scales = rangeOr(row, "scales", {1, 1}, {0.1f, 20});
        for (const WorldRoad& road : world_.paving.roads) {
            // Leaves both ends of the road free: on a road of 60 m with `every` at 20, props stand
            // at 20 and 40 m.
            for (int i = 1; i * every < road.length(); ++i) {
                const float side = i % 2 ? -1 : 1;
                const Pose pose = road.poseAt(i * every, side * (road.width / 2 + aside));
                const Vec2 spot = onPlan(pose.position);
                if (district.distanceTo(spot) > 0 || plot_.isTaken(spot, versions.kind.footprint)) continue;
                // The clearance counts asphalt of other roads too, so a spot near a junction falls
                // short and is dropped. Half a metre is allowed for error: an `aside` of 1.2 needs
                // a clearance of 0.7, if `Paving::reach` is no smaller. Ground lower than 1 m is
                // left out as well.
                if (world_.paving.survey(spot).clearance < std::min(aside, Paving::reach) - 0.5f ||
                    heightAt(spot) < 1)
                    continue;
                place(versions, spot, yawOf(pose.right() * -side), scales.draw(random_));
            }
        }
    }

    // Throws random tries at a square round the district and drops those that break a rule. The
    // density therefore counts tries, and fewer props than that may stand.
    void scatter(const District& district, const Data& data) {
        const ScatterRule rule(data);
        Versions versions = plot_.versionsOf(data);
        const float reach = district.radius * numberOr(data, "reach", outskirts, 0.1f, 4);
        // The square has sides of twice `reach`, and 10'000 square metres make a hectare. A radius
        // of 100 with the usual 1.9 gives a reach of 190 m and 14.44 hectares, so a density of 10
        // makes 144 tries.
        for (int tries = roundToInt(4 * reach * reach / 10'000 * rule.density); tries > 0; --tries) {
            Vec2 spot = district.centre + Vec2{random_.range(-reach, reach), random_.range(-reach, reach)};
            // Snapped before the tests, so that they judge the final spot: on a grid of 10, (43,
            // -18) becomes (40, -20). Several tries can land on one crossing, and `isTaken` is
            // left to turn down the later ones.
            if (rule.gridSize > 0) spot = glm::round(spot / rule.gridSize) * rule.gridSize;
            // Compares addresses, so `district` must be the element of the world's own list and
            // not a copy. The square reaches into neighbouring districts, whose land this keeps
            // free.
            if (&world_.districtAt(spot) != &district) continue;
            if (rule.clumpSize > 0 && noiseAt(spot, rule.clumpSize) < 0.5f) continue;
            if (!rule.fromRoad.holds(world_.paving.survey(spot).clearance)) continue;
            if (!rule.heights.holds(heightAt(spot)) || !rule.slopes.holds(slopeAt(spot))) continue;

            // Drawn before the test for room, because a larger prop needs a larger footprint.
            const float scale = rule.scales.draw(random_);
            if (plot_.isTaken(spot, versions.kind.footprint * scale)) continue;
            place(versions, spot, rule.gridSize > 0 ? 0 : random_.range(0, 360), scale);
        }
    }

    WorldDressing finish() { return {plot_.finish(), std::move(obstacles_)}; }

private:
    // Where the land has no height, it counts as sea level.
    float heightAt(Vec2 spot) const { return land_.heightAt(spot).value_or(0); }

    float slopeAt(Vec2 spot) const {
        // The rise over one metre along each axis: 0.3 and 0.4 make a gradient of 0.5, or about 27
        // degrees.
        const Vec2 rise = Vec2(heightAt(spot + Vec2(1, 0)), heightAt(spot + Vec2(0, 1))) - heightAt(spot);
        return degrees(std::atan(glm::length(rise)));
    }

    /// On the land, or afloat.
    void place(Versions& versions, Vec2 spot, float yaw, float scale) {
        const Scenery::Placement placement{atHeight(spot, std::max(heightAt(spot), 0.0f)), yaw, scale};
        // A prop whose name is in none of the `solid` lists gets no obstacle. The version is asked
        // for before `plot_.place` uses it, so that the obstacle has the mesh of the prop that is
        // placed here.
        if (const auto form = forms_.find(versions.kind.name); form != forms_.end())
            obstacles_.push_back({form->second, plot_.nextOf(versions).details.back().mesh, placement});
        plot_.place(versions, placement);
    }

    const WorldData& world_;
    const FacetSheet& land_;
    PropPlot plot_;
    Random random_;
    std::map<std::string, Obstacle::Form, std::less<>> forms_;  ///< By the prop's name.
    std::vector<Obstacle> obstacles_;
};

}  // namespace

WorldDressing dressWorld(const WorldData& world, const FacetSheet& land) {
    Dresser dresser(world, land, world.file);
    const auto rules = [&](const District& district, std::string_view kind) {
        return world.file["props"][district.name][kind].items();
    };
    // Landmarks of all districts go first: they do not look for room, so a row or a scatter laid
    // earlier could end up beneath one.
    for (const District& district : world.districts) {
        for (const Data& landmark : rules(district, "landmarks")) dresser.addLandmark(landmark);
    }
    for (const District& district : world.districts) {
        for (const Data& row : rules(district, "rows")) dresser.addRow(district, row);
        for (const Data& rule : rules(district, "scatter")) dresser.scatter(district, rule);
    }
    return dresser.finish();
}

}  // namespace cs
