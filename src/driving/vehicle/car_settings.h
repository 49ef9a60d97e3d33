#pragma once

namespace cs {

/// What sets one car model's driving apart.
struct CarSettingsCreator {
    int _drift_value = 2;  ///< The handbrake's drift multiplier, from 1 to 10.
    int _max_speed = 90;   ///< km/h, from 20 to 190.
};

}  // namespace cs
