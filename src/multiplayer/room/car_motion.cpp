#include "multiplayer/room/car_motion.h"

#include "driving/vehicle/car_recovery.h"
#include "platform/core/clock.h"
#include "platform/net/runner.h"

namespace cs {

namespace {

/// A car that lands farther than this from where its speed would take it has been put there.
constexpr float placingDistance = 3;  // Metres in a tick.
constexpr float partingTime = 0.5f;   // Seconds before a car that spawned inside nobody can be hit.

float radiansPerSecond(const WheelCollider& wheel) {
    return wheel.rpm() * 2 * pi / 60;
}

}  // namespace

void CarMotionForMultiplayer::spawned() {
    remote_ = !hasStateAuthority();
    if (!remote_) return;

    // Its owner's physics moves it, and puts it back on the road; here it only follows.
    object().get<RigidBody>()->kinematic = true;
    if (const Ref<CarRecovery> recovery = object().get<CarRecovery>()) recovery->setEnabled(false);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i]) continue;
        const float drop =
            std::max(0.0f, wheels[i]->object().localPosition().y - (wheels[i]->radius - rideHeight));
        hubs_[i] = wheels[i]->object().localPosition() - axis::up * drop;
        wheels[i]->setEnabled(false);
    }
    // Cars that spawn in one place, as every car does, pass through each other until they have parted.
    if (hull) hull->isTrigger = true;
    after("Parted", partingTime, [this] { solidifyIfClear(); });
}

CarSnapshot CarMotionForMultiplayer::measure() {
    const RigidBody& body = *object().get<RigidBody>();
    CarSnapshot now{.position = object().position(),
                    .rotation = object().rotation(),
                    .velocity = body.velocity,
                    .steer = wheels[0] ? wheels[0]->steerAngle : 0};
    if (wheels[0] && wheels[2]) now.wheelSpin = {radiansPerSecond(*wheels[0]), radiansPerSecond(*wheels[2])};
    for (std::size_t i = 0; i < smoke.size(); ++i) now.smoke[i] = smoke[i] && smoke[i]->isPlaying();

    if (lastPosition_) {
        const Vec3 expected = *lastPosition_ + body.velocity * static_cast<float>(Clock::stepLength);
        if (glm::length(now.position - expected) > placingDistance) ++placings_;
    }
    lastPosition_ = now.position;
    now.placings = placings_;
    return now;
}

void CarMotionForMultiplayer::fixedUpdateNetwork() {
    const CarSnapshot now = measure();
    // A broken body is not sent: the others keep the car where it was last seen.
    if (plausible(now)) Motion = {pack(now)};
}

void CarMotionForMultiplayer::stateArrived(int senderTick) {
    if (!remote_) return;
    if (const std::optional<CarSnapshot> snapshot = unpack(Motion.get().bytes)) {
        buffer_.add(*snapshot, senderTick * static_cast<double>(runner().tickSeconds()), clock().now());
    }
}

void CarMotionForMultiplayer::onStep() {
    if (!remote_) return;
    if (const std::optional<CarSnapshot> drawn = buffer_.sample(clock().now())) show(*drawn);
}

void CarMotionForMultiplayer::show(const CarSnapshot& snapshot) {
    const Pose pose{snapshot.position, snapshot.rotation};
    object().setPose(pose);

    const auto seconds = static_cast<float>(Clock::stepLength);
    for (std::size_t i = 0; i < wheelMeshes.size(); ++i) {
        if (!wheelMeshes[i]) continue;
        const bool front = i < 2;
        roll_[i] = std::fmod(roll_[i] + glm::degrees(snapshot.wheelSpin[front ? 0 : 1]) * seconds, 360.0f);
        const Quat turn = angleAxis(front ? snapshot.steer : 0, axis::up) * angleAxis(roll_[i], axis::right);
        wheelMeshes[i]->setPose(pose * Pose{hubs_[i], turn});
    }
    for (std::size_t i = 0; i < smoke.size(); ++i) {
        if (!smoke[i]) continue;
        if (snapshot.smoke[i] && !smoke[i]->isPlaying()) smoke[i]->play();
        if (!snapshot.smoke[i] && smoke[i]->isPlaying()) smoke[i]->stop();
    }
}

bool CarMotionForMultiplayer::isOtherCar(const Collider& other) const {
    const Ref<RigidBody> body = other.attachedBody();
    return body && &body->object() != &object();
}

void CarMotionForMultiplayer::onTriggerEnter(Collider& other) {
    if (remote_ && !solid() && isOtherCar(other)) ++carsInside_;
}

void CarMotionForMultiplayer::onTriggerExit(Collider& other) {
    if (!remote_ || solid() || !isOtherCar(other)) return;
    carsInside_ = std::max(0, carsInside_ - 1);
    solidifyIfClear();
}

void CarMotionForMultiplayer::solidifyIfClear() {
    if (carsInside_ == 0 && !pending("Parted") && hull) hull->isTrigger = false;
}

}  // namespace cs
