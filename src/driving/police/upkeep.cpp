/*
 * Four small components that keep chase cars placed, moving and cleared away. One repeatedly drags
 * its object along a car's recorded path, two adjust a new car once as it starts, and the last
 * polls for wrecks. They share no state.
 */
#include "driving/police/upkeep.h"

#include "common/tags.h"
#include "driving/ai/car_controller.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float pathStep = 4;         // Metres.
constexpr float longestStep = 20;     // Metres. Beyond it, the car has been put back.
constexpr float pathPeriod = 0.1f;    // Seconds.
constexpr float carRoom = 5.5f;       // Metres from middle to middle.
constexpr float leastUpright = 0.5f;  // Cosine of the tilt.
constexpr int wreckAfter = 6;         // Seconds. A car first gets its chance to right itself.

}  // namespace

void Tail::onStart() {
    path_ = {car_->position()};
    every("follow", pathPeriod, pathPeriod, [this] { follow(); });
}

void Tail::follow() {
    const Vec3 place = car_->position();
    const float step = glm::distance(place, path_.back());
    // Keeps neighbouring points at least 4 m apart, so a standing car adds none and `lookRotation`
    // gets a real direction.
    if (step < pathStep) return;
    // The old points no longer lead to the car, so the object waits until the new path is long
    // enough.
    if (step > longestStep) path_.clear();
    path_.push_back(place);

    while (path_.size() > 2 && glm::distance(path_[1], place) >= distance_) path_.pop_front();
    // A path of one point holds only `place`, at distance 0, so with a positive `distance_` the
    // missing `path_[1]` is not read. With 10 m and points every 4 m on a straight, the object
    // sits 12 m behind.
    if (glm::distance(path_[0], place) >= distance_)
        object().setPose({path_[0], lookRotation(path_[1] - path_[0])});
}

void MakesRoom::onStart() {
    const List<Ref<RigidBody>> bodies = scene().findAll<RigidBody>();
    // Only this copy moves during the search. With one car on the spot and another 4 m behind, it
    // ends 11 m back.
    Pose pose = object().pose();
    const auto inTheWay = [&](const Ref<RigidBody>& body) {
        const Object& other = body->object();
        return &other != &object() && glm::distance(other.position(), pose.position) < carRoom;
    };
    while (std::ranges::any_of(bodies, inTheWay)) pose.position -= pose.forward() * carRoom;
    object().teleport(pose);
}

void JoinsAtSpeed::onStart() {
    const Ref<Object> player = scene().findWithTag(tags::playerCar);
    const Ref<RigidBody> body = object().get<RigidBody>();
    const Ref<CarController> controller = object().get<CarController>();
    if (!player || !body || !controller) return;
    const Ref<RigidBody> playerBody = player->get<RigidBody>();
    const Vec3 ahead = object().pose().forward();
    // Only the part of the player's velocity along this car's nose counts: 30 m/s at 60 degrees to
    // it gives 15. An approaching player gives a negative value, which the clamp turns into a
    // standing start.
    const float away = playerBody ? glm::dot(playerBody->velocity, ahead) : 0;
    body->velocity = ahead * std::clamp(away, 0.0f, controller->MaxSpeed() / mphPerMetrePerSecond);
}

void WreckRemoval::onStart() {
    every("check", 1, 1, [this] { check(); });
}

void WreckRemoval::check() {
    // One upright check resets the count, so the tilt beyond 60 degrees must last six checks in a
    // row.
    secondsOverturned_ = object().pose().up().y < leastUpright ? secondsOverturned_ + 1 : 0;
    if (secondsOverturned_ >= wreckAfter || object().position().y < lowest_) object().destroy();
}

}  // namespace cs
