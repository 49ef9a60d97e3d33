#pragma once

#include "platform/scene/object.h"

namespace cs {

/// The police car of one pursuit level.
struct PoliceModel {
    std::string body;  ///< In `data/cars/`.
    float topSpeed;    ///< In mph, before the rating's bonus.
};

/// Who drives a hunting car. A police car of the winter survival has no health system of the chase: its
/// bumper is a rammer's, which the player's car counts. A rammer is a plain car, with no lights or siren, and
/// the driver of the rivals and traffic.
enum class Hunter { Police, WinterPolice, Rammer };

/// A car that hunts the player from two seconds after it appears, and is taken away once it is wrecked or has
/// sunk below `lowest` metres. Its meshes are made now, so that no car has to wait for them. Its origin is
/// `chassis::originHeight` above the road.
Template policeCar(Engine& engine, const PoliceModel& model, float lowest, Hunter hunter = Hunter::Police);

/// Barriers and two parked cars across a road of that width, with a gap to slip through.
Template roadBlock(const PoliceModel& model, float width);

}  // namespace cs
