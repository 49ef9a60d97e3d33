/*
 * Adds the hints to the HUD, hidden, and a component that picks at most one of them several times
 * a second. The choice compares the car's pose and speed with the route: first the direction, then
 * the speed, then the bend ahead. `fittingHint` decides and `show` applies the change, so the
 * objects are touched just when the answer differs from the last one.
 */
#include "scenes/tutorials/coach.h"

#include "scenes/kit/controls_guide.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float lookPeriod = 0.1f;           // Seconds.
constexpr float reactionTime = 0.9f;         // Seconds by which a hint comes before its bend.
// Bends with a radius of more than 120 m count as straight. A 200 m bend has a curvature of 0.005,
// below the limit of about 0.0083.
constexpr float bendCurvature = 1 / 120.0f;  // Per metre.
constexpr float driftingSpeed = 10;          // m/s. A slower car will not slide.
constexpr float wrongWayAngle = 120;         // Degrees between the car's nose and the road.

class Coach : public Component {
public:
    struct Hints {
        Ref<Object> throttle, left, right, turnRound;
    };

    Coach(const Race& race, Hints hints)
        : body_(race.car.body), controller_(race.car.controller), route_(race.route), hints_(hints) {}

private:
    void onStart() override {
        every("look", 0, lookPeriod, [this] { show(fittingHint()); });
    }

    // Null means no hint, as when the car is out of the player's control. Direction is tested
    // before speed, so a car standing the wrong way round is told to turn, not to accelerate.
    Object* fittingHint() const {
        if (!controller_->inControl) return nullptr;
        const Pose car = body_->object().pose();
        const float along = route_->locate(car.position);
        // Wrapping keeps headings on either side of the half turn close: 170 against -170 differs
        // by 340, which wraps to -20 and not to a wrong way.
        const float astray = wrapDegrees(yawOf(car.forward()) - yawOf(route_->poseAt(along).forward()));
        if (std::abs(astray) > wrongWayAngle) return hints_.turnRound.get();

        if (body_->speed() < driftingSpeed) return hints_.throttle.get();

        // Looks further ahead the faster the car goes: at 20 m/s the bend is read 18 m along the
        // route. Negative curvature is a bend to the left.
        const float bend = route_->curvatureAt(along + body_->speed() * reactionTime);
        if (std::abs(bend) < bendCurvature) return nullptr;
        return (bend < 0 ? hints_.left : hints_.right).get();
    }

    void show(Object* hint) {
        // An unchanged hint is left alone, which also covers null following null.
        if (hint == shown_.get()) return;
        if (shown_) shown_->setActive(false);
        shown_ = hint;
        if (shown_) shown_->setActive(true);
    }

    Ref<RigidBody> body_;
    Ref<PlayerController> controller_;
    Ref<Route> route_;
    Hints hints_;
    // The hint now visible, or null when none is.
    Ref<Object> shown_;
};

Widget addHint(const Hud& hud, const std::string& name, std::initializer_list<kit::Binding> controls) {
    const Widget hint =
        kit::row(hud.root).named("hint-" + name).hidden().on(theme::glass).gap(theme::tightGap);
    hint.padded({theme::gap, theme::tightGap}).at(anchor::bottom, theme::hudMargin).entering({});
    for (const kit::Binding& control : controls) kit::bindingCap(hint, control);
    kit::label(kit::row(hint).padded({theme::tightGap, 0}), "tutorials.hint_" + name, theme::heading);
    return hint;
}

}  // namespace

void addCoach(const Race& race, Cornering cornering) {
    namespace press = kit::bindings;
    // The side goes into the hint's name and so into its text key: "left" gives "drift_left" with
    // two key caps, or "steer_left" with one.
    const auto addBendHint = [&](const std::string& side, const kit::Binding& steering) {
        return cornering == Cornering::Drifting
                   ? addHint(race.hud, "drift_" + side, {press::handbrake, steering})
                   : addHint(race.hud, "steer_" + side, {steering});
    };
    race.rules->add<Coach>(
        race,
        Coach::Hints{addHint(race.hud, "throttle", {press::throttle}), addBendHint("left", press::left),
                     addBendHint("right", press::right), addHint(race.hud, "turn_round", {press::reset})});
}

}  // namespace cs
