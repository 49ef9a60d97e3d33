#pragma once

#include <functional>

#include "driving/races/route.h"
#include "platform/scene/event.h"

namespace cs {

/// Puts its car back on the scene's route: on request, and by itself once the car has lain on its roof or
/// side, or been off the road, for two seconds. In open `country` it goes to the nearest road, and with
/// neither to where it started.
class CarRecovery : public Component {
public:
    /// `originHeight` is that of the car's object above the road, in metres.
    explicit CarRecovery(float originHeight) : originHeight_(originHeight) {}

    /// Land that may be driven all over, in place of a route.
    struct Country {
        std::function<Pose(const Pose& car)> nearestRoad;
        float floor;  ///< A car below this height has sunk or fallen.
    };
    std::optional<Country> country;

    /// After the car has been moved. A camera that trails it should jump too.
    Event<> onPutBack;

    /// The last place that the car had on the route: upright, and facing down the road.
    Pose safePose() const;
    /// Sets the car down there, at rest.
    void putBack();

private:
    void onStart() override;
    void check();
    /// Notes the car's place if it is on the road: `near` that place, or else anywhere along it.
    bool findOnRoad(std::optional<float> near);

    float originHeight_;
    Ref<Route> route_;
    std::optional<float> along_;
    Pose startPose_;
    int checksInTrouble_ = 0;
};

}  // namespace cs
