#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace cs {

class EventTrigger;
class Text;

/// Brings the cockpit to life: the head and the wheel turn with the steering, and the needles follow the
/// speed label.
class CameraInteriorSmoothLooking : public Component {
public:
    Ref<Object> InteriorCamera;
    Ref<Object> _target;  ///< The point looked at now: one of the next three.
    Ref<Object> _left, _right, _default;
    float speed = 1;  ///< How fast the head and the wheel turn, per second.

    Ref<Object> Steer;  ///< The steering wheel.
    int _targetS = 0;   ///< Its angle aimed at now, in degrees: one of the next three.
    int _leftS = -60, _rightS = 60, _defaultS = 0;

    Ref<Text> _speedText;
    int _speedInt = 0;         ///< The last reading of that label.
    int _StartspeedInt = 120;  ///< The needles' angle at rest, in degrees.
    Ref<Object> Tachometer, Speedometer;
    float speedspeed = 10;  ///< How fast the needles turn, per second.

    Ref<EventTrigger> _leftButton, _rightButton;  ///< Optional.

    void Switch_to_left() { aim(_left, _leftS); }
    void Switch_to_right() { aim(_right, _rightS); }
    void Switch_to_non() { aim(_default, _defaultS); }

    /// Reads the speed label, twice a second. A label that is no integer leaves the last reading.
    void UpdateSpeedAndTachometer();

private:
    void onStart() override;
    void onUpdate() override;
    void aim(Ref<Object> point, int wheelAngle);
    void lookWhileHeld(Ref<EventTrigger> button, void (CameraInteriorSmoothLooking::*look)());
};

/// Does for the steering keys what the cockpit does for the steering buttons.
class CockpitKeys : public Component {
public:
    Ref<CameraInteriorSmoothLooking> cockpit;

private:
    void onUpdate() override;
};

/// Which of the three interiors, steering wheels and seats a car has, each from 0 to 2.
struct InteriorSettingsData {
    int SelectedInterior = 0;
    int SelectedSteer = 0;
    int SelectedSeat = 0;
};

/// One variant of a part of the cockpit.
struct CarInterior {
    Ref<cs::Object> Object;
};

/// Shows the chosen variant of each part of the cockpit and hides the others.
class InteriorSettings : public Component {
public:
    int SelectedInteriorForThisCar = 0;
    int SelectedSteeringWheel = 0;
    int SelectedSeatsForThisCar = 0;
    List<CarInterior> Interior, Steer, Seats;
    std::optional<InteriorSettingsData> _template;

    void GetInteriorId();
    void ChangeInterior();

private:
    void onStart() override;
};

}  // namespace cs
