/*
 * Turns the named districts of the world into round trigger zones, and sets a police checkpoint on
 * the map. The zones and the checkpoint share Welcome, which shows its objects while the player is
 * inside and hides them on the way out. A zone's index ties it to its music tag, and the index of
 * the zone that the car starts in is given to the car's zone music.
 */
#include "scenes/world/districts.h"

#include "common/tags.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "scenes/chase/chase_data.h"
#include "scenes/maps/petals.h"
#include "scenes/music.h"
#include "scenes/race/announcements.h"

namespace cs {
namespace {

/// In the order of `tags::musicZones`.
constexpr struct {
    const char* district;
    const char* title;
} zones[] = {{"training", "world.training"}, {"beach", "maps.beach"},       {"forest", "maps.forest"},
             {"port", "maps.port"},          {"mountain", "maps.mountain"}, {"sakura", "maps.sakura"},
             {"airport", "world.airport"},   {"meadows", "world.meadows"}};
// Only the count is checked here. A new district needs its entry at the same place in both lists,
// or zones would play one another's music.
static_assert(std::size(zones) == tags::musicZones.size());

/// Switches objects on as the player enters its trigger, and off as the player leaves.
class Welcome : public Component {
public:
    List<Ref<Object>> shown;

    void onTriggerEnter(Collider& other) override { show(other, true); }
    void onTriggerExit(Collider& other) override { show(other, false); }

private:
    void show(const Collider& other, bool active) {
        // Other cars that cross the zone must not switch the player's banner or the petals.
        if (other.object().tag != tags::player) return;
        for (const Ref<Object>& object : shown) object->setActive(active);
    }
};

}  // namespace

void addDistricts(const Drive& drive, const WorldData& world) {
    const District& home = world.districtAt(onPlan(drive.car.object->position()));
    for (int index = 0; const auto& [name, title] : zones) {
        const District& district = world.district(name);
        Object& zone = drive.scene.create(name, {world.onGround(district.centre)});
        zone.tag = tags::musicZones[index];
        auto& trigger = zone.add<Collider>(Collider::Sphere{district.radius});
        trigger.isTrigger = trigger.fixed = true;

        auto& welcome = zone.add<Welcome>();
        welcome.shown = {addPlaceBanner(drive.hud.root, fmt::format("welcome-{}", name), title)};
        if (const Data data = world.file["districts"][name]; data.has("petals")) {
            Object& weather = zone.addChild("weather");
            // Off until the player drives in, so that petals fall only in the district being
            // visited.
            weather.setActive(false);
            addPetals(weather, data["petals"].color());
            welcome.shown.push_back(weather);
        }
        // Compares addresses, so both lookups must return the world's own District and not a copy.
        // If the car starts in a district that is not listed, no zone music is added.
        if (&district == &home) addZoneMusic(*drive.car.object, index);
        ++index;
    }
}

void addPoliceGate(const Drive& drive, const WorldData& world) {
    // Metres.
    constexpr float width = 24, heraldReach = 45;
    constexpr Vec3 gap{4.4f, 3, 2};
    const Pose place = world.spot("police-gate");
    Scene& scene = drive.scene;
    Object& gate = scene.instantiate(roadBlock(loadChase(scene.engine(), world).cars[0], width), place);

    // The herald is much wider than the gap, 45 m in radius, so the banner comes up well before
    // the car can reach the entry.
    Object& herald = gate.addChild("herald");
    auto& near = herald.add<Collider>(Collider::Sphere{heraldReach});
    near.isTrigger = near.fixed = true;
    herald.add<Welcome>().shown = {
        addPlaceBanner(drive.hud.root, "welcome-police-gate", "world.police_gate")};

    // Raised by half the height of the box, 1.5 m, so that its bottom rests level with the gate's
    // origin.
    Object& entry = gate.addChild("entry", {{0, gap.y / 2, 0}});
    auto& through = entry.add<Collider>(Collider::Box{gap});
    through.isTrigger = through.fixed = true;
    // Looked up by name, so the order of the scenes may change without breaking the gate.
    entry.add<ChangeTrigger>()._index = scene.engine().scenes().indexOf("police");
}

}  // namespace cs
