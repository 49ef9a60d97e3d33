/*
 * Turns the autopilot's decisions into presses of keys or touch buttons. It is called for each
 * frame but decides once a period, and between decisions the controls stay as they are. Only
 * changes are sent on, by comparison with a record of what is held, so that record must match what
 * the player object has down.
 */
#include "playtest/driver.h"

#include "platform/net/net_object.h"
#include "platform/scene/scene.h"

namespace cs::playtest {

namespace {

/// The car that this game's keys drive: in a room, not another player's.
Ref<PlayerController> ownCar(const Scene& scene) {
    for (const Ref<PlayerController>& car : scene.findAll<PlayerController>()) {
        const Ref<net::NetObject> networked = car->object().get<net::NetObject>();
        if (!networked || networked->hasInputAuthority()) return car;
    }
    return {};
}

}  // namespace

void Driver::setStyle(std::optional<Autopilot::Style> style) {
    style_ = style;
    // Makes the next decision look up the car again and start a new autopilot in the new style,
    // with nothing remembered of being stuck.
    car_ = nullptr;
    if (!style) operate({});
}

void Driver::drive() {
    const double now = engine_.clock().now();
    if (!style_ || now < nextDecision_) return;
    // Half a frame early, so that rounding cannot cost a frame. At 60 frames a second the next
    // decision falls due after 0.092 s: the fifth frame, at 0.083 s, is too soon and the sixth, at
    // 0.1 s, is not.
    nextDecision_ = now + Autopilot::period - engine_.clock().delta() / 2;
    operate(decide());
}

CarControls Driver::decide() {
    if (!car_ || !route_) {
        car_ = ownCar(engine_.scene());
        route_ = engine_.scene().find<Route>();
        autopilot_ = Autopilot(*style_);
    }
    // Lets go of everything while the car may not move. The autopilot is not asked, so it does not
    // take the wait for being stuck.
    if (!car_ || !route_ || !car_->inControl) return {};
    const Object& car = car_->object();
    return autopilot_.decide({car.pose(), car.get<RigidBody>()->velocity, car_->driftMultiplier()}, *route_);
}

void Driver::operate(const CarControls& controls) {
    static constexpr struct {
        bool CarControls::*control;
        Key key;
        const char* button;
    } bindings[] = {{&CarControls::throttle, Key::W, "throttle"},
                    {&CarControls::reverse, Key::S, "reverse"},
                    {&CarControls::left, Key::A, "left"},
                    {&CarControls::right, Key::D, "right"},
                    {&CarControls::handbrake, Key::Space, "handbrake"}};

    for (const auto& [control, key, button] : bindings) {
        const bool wanted = controls.*control;
        if (wanted == held_.*control) continue;
        if (!engine_.input().touchScreen()) {
            player_.key(key, wanted);
        } else if (!wanted) {
            player_.release(button);
        } else if (player_.pressable(button)) {
            player_.hold(button);
        } else {
            // Leaving the record unchanged makes the next decision try the press again. A release
            // needs no such check and goes through under a menu.
            continue;  // A menu lies over it.
        }
        held_.*control = wanted;
    }
}

}  // namespace cs::playtest
