#pragma once

#include "content/world/paving.h"

namespace cs {

/// The shape of the island, as a formula. Water stands wherever it dips below height 0.
class Relief {
public:
    explicit Relief(const Data& terrain);

    /// The broad rise and fall that roads follow.
    float uplandAt(Vec2 place) const;
    float heightAt(Vec2 place, const Paving::Survey& paving) const;
    /// Metres from `place` to the sea or a lake; negative on the water.
    float inland(Vec2 place) const;

    std::vector<Vec2> coast;  ///< A closed outline.
    Rect dock;                ///< Deep water, held by upright walls.

    /// Whole within `top` metres of its centre, and gone at `radius`.
    struct Mound {
        Vec2 centre;
        float top, radius, height;

        float shareAt(Vec2 place) const { return smoothstep(radius, top, glm::distance(place, centre)); }
    };
    std::vector<Mound> lakes;

private:
    float roughnessAt(Vec2 place) const;

    float level_;
    std::vector<Mound> uplands_, peaks_, plains_;
};

}  // namespace cs
