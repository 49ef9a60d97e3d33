/*
 * Animates a car's cockpit and picks which interior parts are shown. Buttons or keys choose a
 * point to look at and a steering wheel angle, which are only stored; onUpdate then eases the
 * camera, wheel and dials towards them frame by frame. The speed for the dials is read back from
 * the text on screen on a slower timer of its own.
 */
#include "driving/cameras/cockpit.h"

#include "frontend/helpers/pointer_listener.h"
#include "platform/core/parse.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

// Covers the share t of the angle that is left, so a part starts fast and slows as it arrives. At
// a speed of 5 and a frame of 0.02 s, t is 0.1.
void turnTowards(Object& part, Quat localRotation, float t) {
    part.setLocalRotation(slerp(part.localRotation(), localRotation, t));
}

}  // namespace

void CameraInteriorSmoothLooking::onStart() {
    Switch_to_non();
    UpdateSpeedAndTachometer();
    lookWhileHeld(_leftButton, &CameraInteriorSmoothLooking::Switch_to_left);
    lookWhileHeld(_rightButton, &CameraInteriorSmoothLooking::Switch_to_right);
}

void CameraInteriorSmoothLooking::UpdateSpeedAndTachometer() {
    // Text that is not a number leaves the last speed standing, so the needles do not jump.
    _speedInt = parseInteger(_speedText->text()).value_or(_speedInt);
    // Each run books the next, so one call from onStart keeps the reading going twice a second.
    after("UpdateSpeedAndTachometer", 0.5f, [this] { UpdateSpeedAndTachometer(); });
}

void CameraInteriorSmoothLooking::onUpdate() {
    constexpr float tachometerDegreesPerKmh = 1.25f;
    constexpr float speedometerDegreesPerKmh = 1.5f;

    if (InteriorCamera) {
        const Pose head = InteriorCamera->pose();
        const Quat aim = lookRotation(_target->position() - head.position);
        InteriorCamera->setRotation(slerp(head.rotation, aim, speed * deltaTime()));
    }
    if (Steer) turnTowards(*Steer, euler(_targetS, 90, 90), speed * deltaTime());
    if (Tachometer && Speedometer) {
        const auto dial = [&](float degreesPerKmh) {
            // Needles turn down from the starting angle. At a speed of 80 the tachometer aims 100
            // degrees below it and the speedometer 120.
            return euler(0, 0, _StartspeedInt - degreesPerKmh * _speedInt);
        };
        turnTowards(*Tachometer, dial(tachometerDegreesPerKmh), speedspeed * deltaTime());
        turnTowards(*Speedometer, dial(speedometerDegreesPerKmh), speedspeed * deltaTime());
    }
}

// onUpdate uses _target without testing it, so with an interior camera a point must be set before
// the first frame.
void CameraInteriorSmoothLooking::aim(Ref<Object> point, int wheelAngle) {
    _target = point;
    _targetS = wheelAngle;
}

void CameraInteriorSmoothLooking::lookWhileHeld(Ref<EventTrigger> button,
                                                void (CameraInteriorSmoothLooking::*look)()) {
    using MyEventTriggerAddListeners::EventTriggerExtensions;
    // The button keeps these listeners, so each event first checks that the component still
    // exists.
    const auto calling = [self = Ref(*this)](auto method) {
        return [self, method](const PointerEventData&) {
            if (self) std::invoke(method, *self);
        };
    };
    EventTriggerExtensions::AddEventTriggerListener(button, PointerEventKind::Down, calling(look));
    EventTriggerExtensions::AddEventTriggerListener(button, PointerEventKind::Up,
                                                    calling(&CameraInteriorSmoothLooking::Switch_to_non));
}

void CockpitKeys::onUpdate() {
    const bool left = input().held(Key::A) || input().held(Key::Left);
    const bool right = input().held(Key::D) || input().held(Key::Right);
    // Covers no key as well as both sides at once, which cancel out.
    if (left == right) return cockpit->Switch_to_non();
    left ? cockpit->Switch_to_left() : cockpit->Switch_to_right();
}

void InteriorSettings::onStart() {
    GetInteriorId();
    ChangeInterior();
}

void InteriorSettings::GetInteriorId() {
    // Without a stored choice each part falls back to index 1, the second entry of its list.
    const InteriorSettingsData chosen = _template.value_or(InteriorSettingsData{1, 1, 1});
    SelectedInteriorForThisCar = chosen.SelectedInterior;
    SelectedSteeringWheel = chosen.SelectedSteer;
    SelectedSeatsForThisCar = chosen.SelectedSeat;
    if (_template) {
        log().info("Car interior sucessfully changed!");
    } else {
        log().error("Car interior not sucessfully changed!");
    }
}

void InteriorSettings::ChangeInterior() {
    // Everything is hidden before the choice is shown, so whatever was active in the scene goes
    // away. The indices are not checked here: each list must reach its chosen index, which for the
    // fallback means at least two entries.
    for (const List<CarInterior>* variants : {&Interior, &Steer, &Seats}) {
        for (const CarInterior& variant : *variants) variant.Object->setActive(false);
    }
    Interior[SelectedInteriorForThisCar].Object->setActive(true);
    Steer[SelectedSteeringWheel].Object->setActive(true);
    Seats[SelectedSeatsForThisCar].Object->setActive(true);
    log().info("Car interior sucessfully changed to: interior - {}, steering wheel - {}, seats - {}",
               SelectedInteriorForThisCar, SelectedSteeringWheel, SelectedSeatsForThisCar);
}

}  // namespace cs
