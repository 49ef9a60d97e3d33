/*
 * Assembles the parts that every race shares, on top of a drive: map, minimap, start sequence,
 * finish and the pit below the road. Each helper reads fields of the `Race` that earlier steps
 * have filled in, so the order of the calls matters. The modes add their own rules to the result.
 */
#include "scenes/race/race.h"

#include "common/tags.h"
#include "frontend/helpers/switches.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "scenes/maps/map_scene.h"
#include "scenes/race/candies.h"
#include "scenes/race/out_of_bounds.h"

namespace cs {

namespace {

podgotovka& addStart(const Race& race, const RaceTitle& title) {
    addIntroCamera(race.scene, race.car);
    const Widget overlay = addStartOverlay(race.screen, title, race.scene.engine().input().touchScreen());
    overlay.add<HoldsCar>(race.car.controller);
    // The intro camera would undo a change of view.
    overlay.add<QuarrelbyNeDota>()._invoker = {race.hud.view, race.hud.resetCar};

    auto& start = race.rules->add<podgotovka>();
    start._ANIMKA = overlay;
    return start;
}

Object& addFinishLine(const Race& race) {
    constexpr float height = 12;
    Object& line = race.rules->addChild("Finish line", race.map.finish);
    line.tag = tags::finish;
    // As wide as twice the course's reach, so a car can't pass beside it: a reach of 20 gives 40.
    auto& gate = line.add<Collider>(Collider::Box{{2 * race.map.course.reach(), height, 1}});
    gate.isTrigger = gate.fixed = true;
    return line;
}

Object& addFinished(const Race& race) {
    Object& finished = race.rules->addChild("Finished");
    // Off from the start, as switching it on is the signal that the car has finished.
    finished.setActive(false);
    finished.add<InvokerDotaTwo>()._invoker = {race.over, Ref<Object>(addFinishBanner(race.screen)),
                                               race.finishCamera};
    race.car.controller->_finish = finished;
    return finished;
}

}  // namespace

// The result keeps a reference to `map`, which must therefore outlive it.
Race addRace(Scene& scene, const MapData& map, const RaceTitle& title, Retries retries) {
    Object& ground = addMap(scene, map);
    Race race{addDrive(scene, map.start, retries), map, ground.get<Route>()};
    race.minimap = addMinimap(race.hud, map, mapSpriteOf(race));
    race.start = addStart(race, title);
    // A road of the events may have no finish, and then its clock alone ends the run.
    if (map.course.finishMarked()) race.finishLine = addFinishLine(race);
    // Comes before `addFinished`, which hands this camera on to be used at the finish.
    race.finishCamera = addFinishCamera(scene, race.car, race.cameras, map.finish);
    race.finished = addFinished(race);
    race.outOfBounds = addOutOfBounds(race);
    // The candy lies from the start to the finish.
    if (map.course.finishMarked()) addCandies(race);
    addPause(race);
    return race;
}

}  // namespace cs
