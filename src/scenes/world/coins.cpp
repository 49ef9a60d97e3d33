/*
 * Places the island's coins from two lists in the world's data: the open ones stand under the
 * root, and the hidden ones are also handed to a RandomlyActivatingObject. A coin is a trigger
 * with a collector and a sound script, and has a spinning face and a beacon as children. The
 * meshes, chime, speaker and banner are made once in addCoins and shared by the coins.
 */
#include "scenes/world/coins.h"

#include "content/props/roaming.h"
#include "content/sounds/sounds.h"
#include "driving/traffic/pickups.h"
#include "driving/traffic/world_objects.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/race/announcements.h"

namespace cs {

namespace {

// Metres.
constexpr float aboveGround = 1.2f;
// Measured from the coin's centre, which is 1.2 m up, so at the ground the trigger is only about
// 1.6 m wide each way.
constexpr float reach = 2;

/// Turns a coin about the vertical, and lifts and lowers it a little.
class Spin : public Component {
    // The pose is worked out from the clock and not added up, so coins turn in step and gather no
    // error. A turn takes 360 / 150 = 2.4 s and a bob about 3.1 s. It overwrites the whole local
    // pose, so it belongs on a child: on the coin itself it would lose the coin's place.
    void onUpdate() override {
        constexpr float turnRate = 150;  // Degrees a second.
        constexpr float bob = 0.15f;     // Metres.
        const float time = static_cast<float>(clock().now());
        object().setLocalPose({axis::up * (bob * std::sin(2 * time)), euler(0, turnRate * time, 0)});
    }
};

struct Coins {
    Asset<Mesh> face, beacon;
    Asset<AudioClip> chime;
    // On an object of its own and not on a coin, so that the chime does not depend on the coin
    // staying active.
    Ref<AudioSource> speaker;
    Ref<Object> banner;
};

Object& addCoin(Object& parent, const Coins& coins, Vec3 place) {
    Object& coin = parent.addChild("coin", {place + axis::up * aboveGround});
    auto& trigger = coin.add<Collider>(Collider::Sphere{reach});
    trigger.isTrigger = trigger.fixed = true;
    // The coin holds its trigger, so that it pays once.
    auto& collector = coin.add<coinFullMapCollector>();
    collector._money = coin;
    collector._pon = coins.banner;
    auto& sound = coin.add<easyScriptForFulMapSoundSFX>();
    sound._cash = coins.chime;
    sound._src = coins.speaker;

    Object& face = coin.addChild("face");
    face.add<MeshRenderer>(coins.face);
    face.add<Spin>();
    // Lowered by the height that the coin was raised, which puts the beacon's origin back on the
    // ground.
    coin.addChild("beacon", {-axis::up * aboveGround}).add<MeshRenderer>(coins.beacon).castsShadow = false;
    return coin;
}

}  // namespace

void addCoins(const Drive& drive, const WorldData& world) {
    Scene& scene = drive.scene;
    Assets& assets = scene.engine().assets();
    addCashFace(drive.hud);
    Coins coins{.face = assets.get<Mesh>("coin", buildCoin),
                .beacon = assets.get<Mesh>("coin beacon", buildCoinBeacon),
                .chime = sound(assets, Sound::Cash),
                .speaker = scene.create("coin chime").add<AudioSource>(),
                .banner = addPlaceBanner(drive.hud.root, "coin-banner",
                                         kit::Words("world.coin_found").with(coinFullMapCollector::worth))};

    const Data data = world.file["coins"];
    Object& root = scene.create("coins");
    for (const Data& place : data["open"].items()) addCoin(root, coins, world.onGround(readPlace(place)));

    auto& hidden = root.addChild("hidden").add<RandomlyActivatingObject>();
    for (const Data& place : data["hidden"].items(1))
        hidden._Object.push_back(addCoin(hidden.object(), coins, world.onGround(readPlace(place))));
}

}  // namespace cs
