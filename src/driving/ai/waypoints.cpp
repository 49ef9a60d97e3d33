/*
 * Keeps the target on one waypoint until the car comes within the threshold, then moves it to the
 * next, going from the last back to waypoint 0.
 */
#include "driving/ai/waypoints.h"

#include "platform/scene/scene.h"

namespace cs {

void WaypointProgressTracker::onStart() {
    if (!circuit || circuit->Waypoints().count() < 2) {
        log().error("The route of {} needs at least two waypoints", object().name);
        return setEnabled(false);
    }
    if (!target) target = ownTarget_ = scene().create(object().name + " Waypoint Target");
    // The check above keeps this range valid. With five waypoints, a start of 0 becomes 1 and 9
    // becomes 4.
    progressNum = std::clamp(startIndex, 1, circuit->Waypoints().count() - 1);
    log().info("Start Progress waypoint at {} - {}", object().name, progressNum);
    placeTarget();
}

void WaypointProgressTracker::onUpdate() {
    if (glm::distance(target->position(), object().position()) < pointToPointThreshold)
        progressNum = (progressNum + 1) % circuit->Waypoints().count();
    placeTarget();
}

void WaypointProgressTracker::onDestroy() {
    if (ownTarget_) ownTarget_->destroy();
}

}  // namespace cs
