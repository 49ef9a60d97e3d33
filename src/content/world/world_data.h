#pragma once

#include <string>

#include "content/world/relief.h"

namespace cs {

/// One of the places that the world is made of. The land between them belongs to the nearest.
struct District {
    std::string name;
    Vec2 centre;
    float radius;  ///< No two districts' circles overlap.

    /// Metres from `place` to its circle; negative inside.
    float distanceTo(Vec2 place) const { return glm::distance(place, centre) - radius; }
};

/// The layout of the island that is roamed. It holds no meshes, and is quick to read.
class WorldData {
public:
    /// Throws a `DataError` if `file` is wrong.
    explicit WorldData(const Data& file);

    /// These three throw a `DataError` for a name that the file does not have.
    const WorldRoad& road(std::string_view name) const;
    const District& district(std::string_view name) const;
    /// A named place, on the ground.
    Pose spot(std::string_view name) const;

    /// Of the ground, which is below 0 under water. It is exact on asphalt and on level land; on rough land
    /// the facets that are driven on may lie a little above or below it.
    float heightAt(Vec2 place) const { return relief.heightAt(place, paving.survey(place)); }
    Vec3 onGround(Vec2 place) const { return atHeight(place, heightAt(place)); }
    const District& districtAt(Vec2 place) const;
    /// In the right-hand lane of the road nearest to `car`, and facing more or less as it does.
    Pose nearestLane(const Pose& car) const;

    Data file;
    std::vector<District> districts;
    Relief relief;
    Paving paving;  ///< Its `roads` and `yards`.
};

}  // namespace cs
