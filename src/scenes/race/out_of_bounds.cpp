/*
 * Catches a car that has left the road and offers the player a way back. A wide trigger box lies
 * below the road, and the component on it is given a panel with a repair button. While that panel
 * is on, a switch on it holds the car still, and the `garage` object marks the pose to return to.
 * The end of the run takes the trigger away.
 */
#include "scenes/race/out_of_bounds.h"

#include "driving/races/elimination.h"
#include "frontend/helpers/switches.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_rig.h"
#include "scenes/kit/kit.h"
#include "scenes/race/cue.h"
#include "scenes/race/result_panels.h"

namespace cs {

namespace {

/// Holds the car where it is for as long as it is enabled, and moves `garage` to where the car belongs.
class StopsFall : public LinkedSwitch {
public:
    StopsFall(const PlayerCar& car, Ref<Object> garage)
        : body_(car.body), recovery_(car.recovery), garage_(garage) {}

private:
    // Runs for both states, so the garage is moved to the latest safe pose on the way in and again
    // on the way out. A kinematic body isn't moved by gravity, which is what stops the fall; the
    // car's own recovery is off meanwhile.
    void follow(bool enabled) override {
        garage_->setPose(recovery_->safePose());
        body_->kinematic = enabled;
        recovery_->setEnabled(!enabled);
        if (!enabled) recovery_->putBack();
    }

    Ref<RigidBody> body_;
    Ref<CarRecovery> recovery_;
    Ref<Object> garage_;
};

}  // namespace

Object& addPit(Scene& scene, const MapData& map) {
    // Metres.
    constexpr float drop = 4;
    // Thick, so that a car falling fast is still inside at some physics step.
    constexpr float depth = 200;
    constexpr float margin = 500;

    Bounds road;
    for (const Vec3 point : map.centreLine) road.include(point);
    // Puts the top of the box `drop` below the lowest road point. With that point at 10, the
    // centre is at -94 and the box reaches from -194 up to 6.
    Object& pit =
        scene.create("Out of bounds", {{road.centre().x, road.min.y - drop - depth / 2, road.centre().z}});
    auto& trigger =
        pit.add<Collider>(Collider::Box{{road.size().x + 2 * margin, depth, road.size().z + 2 * margin}});
    trigger.isTrigger = trigger.fixed = true;
    return pit;
}

namespace {

Widget addEliminationPanel(const Race& race) {
    const auto [panel, content] = kit::modal(race.screen, "off-track");
    addHeadline(content, Icon::Warning, theme::accent, "race.off_track");

    Object& garage = race.scene.create("Repair");
    const TrailingRig trailing;
    auto& repair = garage.add<RepairCar>();
    repair._garage = garage;
    // A child of the garage, so it follows to each new safe pose, behind and above it.
    repair._cameraRacurs = garage.addChild("Camera place", {{0, trailing.height, -trailing.distance}});
    repair._elimination = panel;
    panel.add<StopsFall>(race.car, garage);
    kit::primaryButton(content, "back-on-track", "race.back_on_track", Icon::Restart)
        .shortcut(Key::Enter)
        .onClick(repair, &RepairCar::_Repair);
    return panel;
}

}  // namespace

Object& addOutOfBounds(const Race& race) {
    Object& pit = addPit(race.scene, race.map);
    auto& trigger = pit.add<teleporttorace>();
    trigger._Elimination = addEliminationPanel(race);

    // Once the run is over, the result has the screen.
    race.over->add<AutoOff>()._obj = trigger._Elimination;
    race.over->add<WhenEnabled>().event.bind(trigger, &Component::destroy);
    return pit;
}

}  // namespace cs
