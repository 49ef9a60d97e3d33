/*
 * Builds an AI car's running gear: the chassis first, since the controller takes over its wheels,
 * then the tuning and the self-righting.
 */
#include "driving/ai/ai_chassis.h"

#include "driving/ai/car_parts.h"

namespace cs {

CarController& makeAiDriven(Object& car, float topSpeed) {
    const Chassis chassis = addChassis(car, aiChassis);
    auto& controller = car.add<CarController>();
    controller.m_WheelColliders = chassis.wheels;
    for (std::size_t i = 0; i < chassis.wheels.size(); ++i) {
        chassis.wheels[i]->object().add<WheelEffects>();
        // Starts where its collider is; the two arrays must keep the same order, as index `i`
        // pairs them.
        controller.m_WheelMeshes[i] = car.addChild("wheel", chassis.wheels[i]->object().localPose());
    }
    controller.m_Topspeed = topSpeed;
    controller.m_MaximumSteerAngle = 30;
    controller.m_SteerHelper = 0.8f;
    controller.m_TractionControl = 0.5f;
    controller.m_SlipLimit = 0.3f;
    controller.m_FullTorqueOverAllWheels = 3000;
    controller.m_ReverseTorque = 150;
    controller.m_BrakeTorque = 700;
    car.add<CarSelfRighting>();
    return controller;
}

}  // namespace cs
