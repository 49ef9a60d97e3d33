#include "driving/races/rival_course.h"

#include "common/tags.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float bendCurvature = 1 / 130.0f;  // Per metre.
constexpr float widestTurn = 130;  // Degrees. A zone is convex, so a longer bend's would cover other roads.
// Metres.
constexpr float shortestZone = 12;
constexpr float zoneGap = 7;  // More than a car: leaving one zone would end the drift in the next.
constexpr float cornerSpacing = 12;
constexpr float zoneVerge = 2.5f;
constexpr float zoneDepth = 1;
constexpr float zoneHeight = 3;

struct Span {
    float from, to;
};

WaypointCircuit& addLane(Route& route, float across) {
    Object& lane = route.object().addChild("Lane");
    auto& circuit = lane.add<WaypointCircuit>();
    for (float along = 0; along < route.length(); along += RivalCourse::waypointSpacing) {
        circuit.waypointList.items.push_back(
            lane.addChild("Waypoint", route.poseAt(along) * Pose{axis::right * across}));
    }
    return circuit;
}

/// The stretches that turn one way without a break, to the metre.
std::vector<Span> bendsBefore(float end, const Route& route) {
    std::vector<Span> bends;
    float turn = 0;  // Degrees so far in the last bend; 0 on a straight.
    for (float along = 0; along < end; ++along) {
        const float curvature = route.curvatureAt(along);
        if (std::abs(curvature) < bendCurvature) {
            turn = 0;
            continue;
        }
        if (turn * curvature <= 0 || std::abs(turn) > widestTurn) {
            bends.push_back({along, along});
            turn = 0;
        }
        turn += degrees(curvature);
        bends.back().to = along + 1;
    }
    return bends;
}

void addZone(Route& route, Span span) {
    const Vec3 middle = route.pointAt((span.from + span.to) / 2);
    const float reach = route.roadWidth() / 2 + zoneVerge;
    const float pieces = std::ceil((span.to - span.from) / cornerSpacing);

    Collider::Hull shape;
    for (float piece = 0; piece <= pieces; ++piece) {
        const Pose place = route.poseAt(blend(span.from, span.to, piece / pieces));
        for (const float across : {-reach, reach}) {
            for (const float up : {-zoneDepth, zoneHeight})
                shape.points.push_back(place.toWorld({across, up, 0}) - middle);
        }
    }
    Object& zone = route.object().addChild("Drift zone", {middle});
    zone.tag = tags::driftZone;
    auto& trigger = zone.add<Collider>(std::move(shape));
    trigger.isTrigger = trigger.fixed = true;
}

}  // namespace

RivalCourse layOutRivalCourse(Route& route, Vec3 finish) {
    const RivalCourse course{route, addLane(route, -RivalCourse::laneOffset),
                             addLane(route, RivalCourse::laneOffset), route.locate(finish)};
    float freeFrom = 0;
    for (Span bend : bendsBefore(course.finish - zoneGap, route)) {
        bend.from = std::max(bend.from, freeFrom);
        if (bend.to - bend.from < shortestZone) continue;
        addZone(route, bend);
        freeFrom = bend.to + zoneGap;
    }
    return course;
}

}  // namespace cs
