#pragma once

namespace cs {

/// The five on/off controls of a player's car.
struct CarControls {
    bool throttle = false;
    bool reverse = false;
    bool left = false;
    bool right = false;
    bool handbrake = false;

    bool operator==(const CarControls&) const = default;
};

}  // namespace cs
