/*
 * Sets out sweets along a race's road, and supplies the tint and the picture that show the same
 * sweets elsewhere. The road is handled as indexes into its centre line, and each chosen index
 * becomes a pose at which one sweet is built, with its pickup trigger, message, moving body and
 * glow. One table of looks feeds all of this, so a colour changed there changes the road, the tint
 * and the pictures together.
 */
#include "scenes/race/candies.h"

#include <cmath>

#include "content/props/roaming.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "scenes/kit/messages.h"

namespace cs {

namespace {

constexpr int candiesPerMap = 9;
constexpr float aboveRoad = 1.6f;  // Metres.

struct CandyLook {
    CoinType colour;
    Color wrapper, stripe;
    const char* name;  ///< Of its mesh, and of its words.
};

constexpr CandyLook looks[] = {
    {CoinType::_1Red, Color::hex(0xe8323c), Color::hex(0xfff2e0), "red"},
    {CoinType::_2Purple, Color::hex(0x8a3cd8), Color::hex(0xffb347), "purple"},
    {CoinType::_3Lime, Color::hex(0x9be32a), Color::hex(0x2a1a3a), "lime"},
};

// Matches on the name that `candyKey` gives, not on the enum value. The result is dereferenced
// unchecked, so a colour passed in needs an entry in `looks`.
const CandyLook& lookOf(CoinType colour) {
    return *std::ranges::find(looks, candyKey(colour).name,
                              [](const CandyLook& look) { return candyKey(look.colour).name; });
}

// The colour is part of the asset's name, so each look asks for a mesh of its own. The road and
// the pictures both come through here and so share that name.
Asset<Mesh> candyMesh(Assets& assets, const CandyLook& look) {
    return assets.get<Mesh>(std::string("candy ") + look.name,
                            [&look] { return buildCandy(look.wrapper, look.stripe); });
}

/// Lifts and lowers a sweet, and turns it slowly end over end.
class Bob : public Component {
public:
    explicit Bob(float phase) : phase_(phase) {}

private:
    // Works from the clock rather than adding up steps, so the motion does not drift with the
    // frame rate. One rise and fall takes about 2.6 seconds (2π / 2.4), one full turn about 5.1
    // (360 / 70).
    void onUpdate() override {
        constexpr float turnRate = 70;  // Degrees a second.
        constexpr float lift = 0.2f;    // Metres.
        const float time = static_cast<float>(clock().now()) + phase_;
        object().setLocalPose(
            {axis::up * (lift * std::sin(2.4f * time)), euler(25 * std::sin(time), turnRate * time, 0)});
    }

    float phase_;
};

// Compares squared distances, which order the same as distances. On a tie the earlier point wins.
// An empty line gives 0, which is no valid index, so the caller must rule that out.
std::size_t nearest(const std::vector<Vec3>& line, Vec3 place) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 off = line[i] - place, bestOff = line[best] - place;
        if (glm::dot(off, off) < glm::dot(bestOff, bestOff)) best = i;
    }
    return best;
}

void addCandy(Object& parent, Assets& assets, const CandyLook& look, const Pose& place, float width) {
    Object& candy = parent.addChild(std::string("candy ") + look.name, place);
    // Across most of the road, so that a car on any line takes it.
    auto& trigger = candy.add<Collider>(Collider::Box{{width, 4, 3}}, Vec3{0, 2, 0});
    trigger.isTrigger = trigger.fixed = true;

    auto& fiend = candy.add<CandyFiend>();
    fiend._Vallet = look.colour;
    // The candy is its own sweet: it goes with its trigger.
    fiend._red = fiend._purple = fiend._lime = candy;
    fiend._msg = kit::pickupMessage(kit::Words(std::string("halloween.picked_") + look.name), Icon::Sparkle,
                                    look.wrapper);

    Object& sweet = candy.addChild("sweet", {axis::up * aboveRoad});
    sweet.addChild("body").add<MeshRenderer>(candyMesh(assets, look));
    // The place's x serves as the phase, so sweets at different x move out of step.
    sweet.add<Bob>(place.position.x);
    candy.addChild("glow")
        .add<MeshRenderer>(assets.get<Mesh>(std::string("candy glow ") + look.name,
                                            [&look] { return buildBeacon(look.wrapper); }))
        .castsShadow = false;
}

}  // namespace

void addCandies(const Race& race) {
    const std::vector<Vec3>& line = race.map.centreLine;
    if (line.size() < 2) return;
    const std::size_t from = nearest(line, race.map.start.position);
    const std::size_t to = nearest(line, race.map.finish.position);
    // Leaves the road without candy if it is too short to give each sweet a point of its own, or
    // if the finish does not come after the start. The latter would also wrap the unsigned `to -
    // from` below.
    if (to <= from + candiesPerMap) return;

    Assets& assets = race.scene.engine().assets();
    Object& root = race.scene.create("candies");
    for (int index = 0; index < candiesPerMap; ++index) {
        // Evenly from a little after the start to a little before the finish.
        const float along = (index + 1.0f) / (candiesPerMap + 1);
        // Even in points, not in metres. With `from` 20 and `to` 120 the sweets stand at 30, 40
        // and so on up to 110. The share never exceeds 0.9, so `at + 1` stays within the line.
        const std::size_t at = from + static_cast<std::size_t>(along * static_cast<float>(to - from));
        const Vec3 ahead = line[at + 1] - line[at];
        // The height is dropped from the direction, so a sweet stands upright on a slope too.
        const Pose place{line[at], lookRotation(directionOf(Vec3{ahead.x, 0, ahead.z}))};
        addCandy(root, assets, looks[index % std::size(looks)], place, 0.7f * race.map.roadWidth);
    }
}

Color candyTint(CoinType colour) {
    return lookOf(colour).wrapper;
}

Asset<Texture> candyPicture(Engine& engine, CoinType colour, Size size) {
    return makePicture(size, [&assets = engine.assets(), &look = lookOf(colour)] {
        // The camera stands 10 units back along its own gaze, so it looks straight at the origin,
        // where the sweet is, whatever angles are chosen here.
        const Quat gaze = euler(12, 200, 0);
        return Picture{.view = {.pose = {gaze * axis::forward * -10.0f, gaze}, .fieldOfView = 18},
                       .environment = {.towardsSun = {0.3f, 0.7f, 0.65f}, .sun = colors::white},
                       .models = {{candyMesh(assets, look), {{}, euler(0, 0, 20)}}},
                       .transparent = true};
    });
}

}  // namespace cs
