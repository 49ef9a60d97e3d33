#pragma once

#include "driving/ai/route_driver.h"
#include "driving/races/rival_course.h"

namespace cs {

/// Gets a rival to the finish whatever happens, which its driver alone would not. It picks the lane that the
/// player is not blocking, skips waypoints that were missed, puts the car back on the road when it gets
/// nowhere, and parks it out of the way in the run-off.
///
/// It goes on the rival's object, after the tracker.
class CoDriver : public Component {
public:
    CoDriver(const RivalCourse& course, Ref<RigidBody> player) : course_(course), player_(player) {}

    /// Lets the car go, with its brakes off.
    void setOff();
    /// Sets the car down in a free lane, where it had got to.
    void putBack();

    /// Metres along the route.
    float along() const { return along_; }

private:
    /// Where a car is on the road, in metres.
    struct Place {
        float along, across;
    };

    void onStart() override;
    void onStep() override;

    Place placeOf(Vec3 position) const;
    /// Metres right of the centre line.
    float lane() const;
    void changeLane();

    void check();
    void avoidPlayer();
    void aimAhead();
    void park();

    RivalCourse course_;
    Ref<RigidBody> player_;
    Ref<RigidBody> body_;
    Ref<CarController> car_;
    Ref<CarAIControl> driver_;
    Ref<WaypointProgressTracker> tracker_;

    float along_ = 0;
    float milestone_ = 0;   ///< The furthest place that counted as progress.
    float stalledFor_ = 0;  ///< Seconds since then.
};

}  // namespace cs
