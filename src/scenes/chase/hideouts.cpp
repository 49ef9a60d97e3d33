/*
 * Lays out each hideout as two spheres round one place: a wide one that notices what comes near,
 * and a smaller one inside it where the player waits. The outer zone is given the inner object,
 * its waiting script and the ring to work with. Everything hangs under the drive's rules, so it
 * goes when they do.
 */
#include "scenes/chase/hideouts.h"

#include "common/tags.h"
#include "content/props/police.h"
#include "driving/police/escape_zone.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/kit/theme.h"

namespace cs {

namespace {

Collider& addVolume(Object& object, float radius) {
    object.layer = layers::chase;
    auto& volume = object.add<Collider>(Collider::Sphere{radius});
    volume.isTrigger = volume.fixed = true;
    return volume;
}

}  // namespace

List<Ref<Object>> addHideouts(const Drive& drive, const ChaseData& chase, Ref<Object> escaped,
                              Ref<Object> hiding) {
    // The rings share one mesh, built to the same radius as the inner sphere, so the light marks
    // where waiting counts.
    const Asset<Mesh> beacon = drive.scene.engine().assets().get<Mesh>(
        "escape beacon", [&] { return buildEscapeBeacon(chase.hideoutRadius, theme::money); });

    List<Ref<Object>> rings;
    for (const Vec3 place : chase.hideouts) {
        Object& zone = drive.rules->addChild("Hideout", {place});
        // The loader keeps the reach no smaller than the radius, so this sphere encloses the inner
        // one.
        addVolume(zone, chase.hideoutReach);

        Object& ring = zone.addChild("ring");
        ring.add<MeshRenderer>(beacon).castsShadow = false;
        Object& inside = zone.addChild("inside");
        addVolume(inside, chase.hideoutRadius);
        auto& waiting = inside.add<EscapingZoneCollision>();
        // `hiding` is for the time of the wait, `escaped` for its end.
        waiting._objects = {escaped};
        waiting._before = {hiding};

        auto& hideout = zone.add<EscapingZone>();
        hideout._Trigger = inside;
        hideout._EscapeSign = ring;
        hideout._script = waiting;
        rings.push_back(ring);
    }
    return rings;
}

}  // namespace cs
