#pragma once

#include "driving/races/rival_course.h"
#include "garage/catalogue/catalogue.h"
#include "platform/physics/rigid_body.h"

namespace cs {

class Text;

/// How a rival races, and where.
struct RivalSetup {
    RivalCourse course;
    Ref<RigidBody> player;
    float topSpeed;  ///< In mph, before the rating's bonus.
    int points;      ///< For each scoring tick, on easy.
    Ref<Text> score;
};

/// A rival in that model, with its three looks, its sounds and its effects. It is named after the model, and
/// waits until its `CoDriver` sets off.
Template rivalCar(const CatalogueModel& model, const RivalSetup& setup);

}  // namespace cs
