/*
 * Builds the player's car in two steps: one adds chassis, tags and wall behaviour, the other gives
 * a controller its wheels.
 */
#include "driving/vehicle/player_chassis.h"

#include "common/tags.h"
#include "driving/vehicle/wall_pivot.h"
#include "driving/vehicle/wall_scrape.h"

namespace cs {

Chassis addPlayerChassis(Object& car) {
    const Chassis chassis = addChassis(car, playerChassis);
    car.tag = tags::playerCar;
    chassis.hull->object().tag = tags::player;
    chassis.hull->object().layer = layers::player;

    // Wheel 0 is the front left: `WallPivot` reads motor torque and steering angle from it.
    car.add<WallPivot>(chassis.wheels[0]);
    car.add<WallScrape>();
    return chassis;
}

void takeWheels(PlayerController& controller, const Chassis& chassis,
                const std::array<Ref<Object>, 4>& wheelObjects) {
    // The indices follow the order of `Chassis::wheels`.
    controller.frontLeftCollider = chassis.wheels[0];
    controller.frontRightCollider = chassis.wheels[1];
    controller.rearLeftCollider = chassis.wheels[2];
    controller.rearRightCollider = chassis.wheels[3];
    controller.setWheelMeshes(wheelObjects);
}

}  // namespace cs
