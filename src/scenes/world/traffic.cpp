/*
 * Lays out the traffic from a `TrafficPlan` that the engine's assets build on demand. Each tour
 * gets a route, a spawner at its first pose, a trigger at its last, and cars copied along it from
 * templates that are switched off. Closed loops work differently: their circuits and one common
 * set of templates are made first, and each oncoming stretch then adds a trigger zone that refers
 * to them by index. Cars are tied to their tour or stretch through `TrafficUpkeep`.
 */
#include "scenes/world/traffic.h"

#include "common/tags.h"
#include "content/cars/finish.h"
#include "content/world/road_network.h"
#include "content/world/traffic_plan.h"
#include "driving/ai/ai_chassis.h"
#include "driving/traffic/passing.h"
#include "driving/traffic/traffic_car.h"
#include "driving/traffic/traffic_switch.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "scenes/cars/traffic_car.h"

namespace cs {

namespace {

// Metres.
constexpr float clearOfStart = 80;    ///< Round the player's car, where no car stands at the start.
constexpr Vec3 exitSize{3.5f, 4, 3};  ///< Of the trigger that takes a car off: one lane wide.
// Added to the reach of the stretch: a reach of 300 m gives 550 m.
constexpr float leftBehind = 250;     ///< Beyond the reach of a stretch, where its car is taken away.

Asset<TrafficPlan> planOf(Engine& engine, const WorldData& world) {
    return engine.assets().get<TrafficPlan>("traffic", [&] { return planTraffic(world); });
}

Pose standing(const Pose& onRoad) {
    return standingAt(onRoad, aiChassis);
}

// The list keeps the order of `way`, so waypoint i stands on pose i. `startIndex` and `StartId`
// below count on that.
WaypointCircuit& addCircuit(Object& parent, const std::vector<Pose>& way) {
    Object& route = parent.addChild("route");
    auto& circuit = route.add<WaypointCircuit>();
    for (const Pose& pose : way) circuit.waypointList.items.push_back(route.addChild("Waypoint", pose));
    return circuit;
}

/// A template of each body, switched off, under `parent`.
List<Ref<Object>> addTemplates(Object& parent, const TrafficPlan& plan, const TrafficSetup& setup) {
    // The setup goes into the templates themselves, so cars that need another route need templates
    // of their own.
    List<Ref<Object>> templates;
    for (const std::string& body : plan.bodies)
        templates.push_back(parent.scene().reserve(trafficCar(body, setup), {}, &parent));
    return templates;
}

void replaceWith(Object& car, Ref<RandomSelectMenu> spawner) {
    car.get<TrafficUpkeep>()->spawner = spawner;
}

/// Cars `spacing` metres apart along the tour, but for near `start`.
void addCarsOnTheWay(RandomSelectMenu& spawner, const std::vector<Pose>& way, float spacing, Vec3 start) {
    Scene& scene = spawner.scene();
    // With poses 5 m apart, a spacing of 60 m gives a step of 12 and a first car at index 6. At
    // least 1, or the loop would not advance when the spacing rounds to nothing.
    const int step = std::max(1, roundToInt(spacing / RoadNetwork::spacing));
    // Stops short of the last pose, because each car heads for the one after its own.
    for (int index = step / 2; index + 1 < std::ssize(way); index += step) {
        if (glm::distance(way[index].position, start) < clearOfStart) continue;
        const Object& original = *spawner._cars[scene.engine().random().integer(0, spawner._cars.count())];
        Object& car = scene.copy(original, standing(way[index]));
        // The original is switched off, so the copy has to be switched on.
        car.setActive(true);
        car.get<WaypointProgressTracker>()->startIndex = index + 1;
        // These cars are copied here and do not come through the spawner's `spawned` event, so
        // they are tied to it by hand.
        replaceWith(car, spawner);
    }
}

void addTour(Object& traffic, const TrafficPlan& plan, const TrafficPlan::Tour& tour,
             const TrafficSetup& setup, Vec3 start) {
    Object& object = traffic.addChild("tour");
    // A copy, since the route differs from tour to tour while the rest of the setup is shared.
    TrafficSetup own = setup;
    own.route = addCircuit(object, tour.way);

    Object& home = object.addChild("home", standing(tour.way.front()));
    auto& spawner = home.add<RandomSelectMenu>();
    spawner._cars = addTemplates(object, plan, own);
    spawner._spawn = home;
    spawner.spawned.add(spawner, [&spawner](Object& car) { replaceWith(car, spawner); });

    Object& exit = object.addChild("exit", tour.way.back());
    // The centre is raised by half the height, so that the 4 m box stands on the road instead of
    // being half sunk in it.
    auto& trigger = exit.add<Collider>(Collider::Box{exitSize}, axis::up * (exitSize.y / 2));
    trigger.isTrigger = trigger.fixed = true;
    exit.add<DestroyTrafficCarsWhen>()._traffic_script = spawner;

    addCarsOnTheWay(spawner, tour.way, plan.spacing, start);
}

void addOncoming(Object& traffic, const TrafficPlan& plan, const TrafficPlan::Oncoming& stretch,
                 const List<Ref<Object>>& templates, Ref<WaypointCircuit> loop, const WorldData& world) {
    Object& zone = traffic.addChild("oncoming", {world.onGround(stretch.at)});
    auto& trigger = zone.add<Collider>(Collider::Sphere{stretch.reach});
    trigger.isTrigger = trigger.fixed = true;

    Object& spawn = zone.addChild("spawn");
    // The loop's pose is in world coordinates, while a pose given to `addChild` is relative to the
    // parent, and the zone is not at the origin. So it is set afterwards.
    spawn.setPose(standing(plan.loops[stretch.loop].way[stretch.start]));
    auto& spawner = zone.add<RandomSelected>();
    spawner._cars = templates;
    spawner._spawn = spawn;
    spawner.isPrefabCars = true;
    spawner.Waypoint = loop;
    // The car stands on waypoint `start` and heads for the next: 12 gives 13.
    spawner.StartId = stretch.start + 1;

    auto& unload = zone.add<UnloadTrafficCar>();
    spawner.spawned.add(unload, [&unload, reach = stretch.reach](Object& car) {
        unload._car = car;
        car.get<TrafficUpkeep>()->leftBehindBeyond = reach + leftBehind;
    });
}

List<Material> paintsOf(const TrafficPlan& plan) {
    List<Material> paints;
    for (const Color paint : plan.paints) paints.push_back(finishes::paint(paint).material);
    return paints;
}

}  // namespace

void addTraffic(const Drive& drive, const WorldData& world) {
    Scene& scene = drive.scene;
    const Asset<TrafficPlan> plan = planOf(scene.engine(), world);
    scene.create("traffic switch").add<OnOffTraffic>();

    Object& traffic = scene.create("traffic");
    traffic.layer = layers::traffic;
    // Done for each body before any template of it is made.
    for (const std::string& body : plan->bodies) prepareTrafficBody(scene, body);
    const TrafficSetup setup{.topSpeed = plan->topSpeed, .paints = paintsOf(*plan)};
    for (const TrafficPlan::Tour& tour : plan->tours)
        addTour(traffic, *plan, tour, setup, drive.car.object->position());

    // In the order of `plan->loops`, as `stretch.loop` is an index into both lists.
    List<Ref<WaypointCircuit>> loops;
    for (const TrafficPlan::Loop& loop : plan->loops) loops.push_back(addCircuit(traffic, loop.way));
    // This setup has no route: each stretch hands its loop to its spawner instead, so one set of
    // templates serves them all.
    const List<Ref<Object>> templates = addTemplates(traffic, *plan, setup);
    for (const TrafficPlan::Oncoming& stretch : plan->oncoming)
        addOncoming(traffic, *plan, stretch, templates, loops[stretch.loop], world);
}

}  // namespace cs
