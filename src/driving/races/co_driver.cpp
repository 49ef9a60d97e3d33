#include "driving/races/co_driver.h"

#include "driving/ai/ai_chassis.h"
#include "driving/ai/angles.h"

namespace cs {

namespace {

constexpr float checkPeriod = 0.1f;  // Seconds.

constexpr float leastProgress = 3;  // Metres, within
constexpr float patience = 4;       // seconds.
constexpr float roadReach = 6;      // Metres beyond the road's edge within which a car is still on it.

constexpr float carRoom = 6;         // Metres along the road that two cars keep between their middles,
constexpr float sideRoom = 2.6f;     // and across it.
constexpr float passingTime = 1.5f;  // Seconds before a collision at which it pulls out.
constexpr float leastLead = 3;       // Metres. A waypoint that is no further ahead has been missed.

constexpr float parkingAim = 14;     // Metres ahead.
constexpr float endClearance = 14;   // Metres from the end of the run-off.
constexpr float parkingBraking = 4;  // m/s².
constexpr float coastsAbove = 9;     // m/s. Any slower, it just stops.
constexpr float parkedBelow = 3;     // m/s.

}  // namespace

void CoDriver::onStart() {
    body_ = object().get<RigidBody>();
    car_ = object().get<CarController>();
    driver_ = object().get<CarAIControl>();
    tracker_ = object().get<WaypointProgressTracker>();

    along_ = milestone_ = course_.route->locate(object().position());
    every("check", checkPeriod, checkPeriod, [this] { check(); });
}

void CoDriver::setOff() {
    // The controller would leave them on until the car had dragged its wheels up to 5 mph.
    for (const Ref<WheelCollider>& wheel : car_->m_WheelColliders) wheel->brakeTorque = 0;
    driver_->SetTarget(tracker_->target);
    driver_->GoForward();
    aimAhead();
}

void CoDriver::onStep() {
    if (driver_->m_Finished) park();
}

CoDriver::Place CoDriver::placeOf(Vec3 position) const {
    const float along = course_.route->locate(position);
    return {along, course_.route->poseAt(along).toLocal(position).x};
}

float CoDriver::lane() const {
    return tracker_->circuit == course_.rightLane ? RivalCourse::laneOffset : -RivalCourse::laneOffset;
}

void CoDriver::changeLane() {
    tracker_->circuit = lane() > 0 ? course_.leftLane : course_.rightLane;
}

void CoDriver::check() {
    const float along = course_.route->locate(object().position(), along_);
    const float astray = glm::distance(object().position(), course_.route->pointAt(along));
    if (astray < course_.route->roadWidth() / 2 + roadReach) along_ = along;

    // The finish line is gone once the race is decided.
    if (along_ > course_.finish) driver_->m_Finished = true;
    avoidPlayer();
    if (driver_->m_Finished || !driver_->m_Driving) return;

    aimAhead();
    stalledFor_ += checkPeriod;
    if (along_ > milestone_ + leastProgress) {
        milestone_ = along_;
        stalledFor_ = 0;
    }
    if (stalledFor_ > patience) putBack();
}

void CoDriver::avoidPlayer() {
    const Vec3 position = player_->object().position();
    const float closingSpeed = std::max(body_->speed() - player_->speed(), 0.0f);
    const float reach = carRoom + closingSpeed * passingTime;
    if (glm::distance(position, object().position()) > reach) return;

    const Place player = placeOf(position);
    const bool ahead = player.along > along_ + carRoom / 2 && player.along < along_ + 2 * reach;
    if (ahead && std::abs(player.across - lane()) < sideRoom) changeLane();
}

void CoDriver::aimAhead() {
    const int next = static_cast<int>(std::ceil((along_ + leastLead) / RivalCourse::waypointSpacing));
    // Nor is it left far ahead of a car that has been pushed back, with a barrier in between.
    tracker_->progressNum = std::min(std::clamp(tracker_->progressNum, next, next + 2),
                                     tracker_->circuit->Waypoints().count() - 1);
}

void CoDriver::putBack() {
    along_ = milestone_ = std::max(along_, milestone_);
    stalledFor_ = 0;
    const Place player = placeOf(player_->object().position());
    if (std::abs(player.along - along_) < carRoom) along_ = milestone_ = player.along + carRoom;
    if (player.along > along_ && player.across * lane() > 0) changeLane();

    body_->placeAt(standingAt(course_.route->poseAt(along_) * Pose{axis::right * lane()}, aiChassis));
    setOff();
}

void CoDriver::park() {
    const Route& route = *course_.route;
    const Vec3 aim = route.poseAt(along_ + parkingAim).toWorld(axis::right * lane());
    const float steering = bearingOf(aim, object().pose()) * driver_->m_SteerSensitivity;

    const float room = std::max(route.length() - endClearance - along_, 0.0f);
    const float speed = body_->speed();
    if (speed < parkedBelow) return car_->Move(0, 0, 0, 1);
    const bool coasts = speed > coastsAbove && speed * speed < 2 * parkingBraking * room;
    car_->Move(steering, 0, coasts ? 0 : -1, 0);
}

}  // namespace cs
