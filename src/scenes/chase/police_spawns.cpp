/*
 * Brings the police into the chase in three ways: from volumes on the roads, from a point that
 * trails the player, and at road blocks. The first two share one list of car templates, in the
 * order of the data file. What hangs under the drive's rules stops with them, while the road
 * blocks belong to the scene.
 */
#include "scenes/chase/police_spawns.h"

#include "common/tags.h"
#include "driving/police/spawners.h"
#include "driving/police/upkeep.h"
#include "platform/physics/collider.h"
#include "scenes/cars/police_car.h"

namespace cs {

namespace {

// Metres.
constexpr float spawnerHeight = 10;
constexpr float sunk = -1.5f;  ///< A car whose middle is this far below the sea has left the island.

void addRoadSpawners(const Drive& drive, const Pursuit& pursuit, const ChaseData& chase,
                     const List<Template>& cars) {
    for (const ChaseData::Spawner& spawner : chase.spawners) {
        Object& volume = drive.rules->addChild("Police spawner", spawner.volume);
        volume.layer = layers::chase;
        // The plan's second measure becomes the depth: a size of 20 by 30 gives a box 20 wide, 10
        // high and 30 deep. Its middle is on the ground, so about half the height is above it.
        auto& trigger = volume.add<Collider>(Collider::Box{{spawner.size.x, spawnerHeight, spawner.size.y}});
        trigger.isTrigger = trigger.fixed = true;

        auto& spawns = volume.add<SpawnerPoliceCars>();
        spawns._script = pursuit.dispatcher;
        // The whole list is handed over, since the choice is made when a car is due.
        spawns._PoliceCar = cars;
        spawns.point = drive.rules->addChild("Police spawn point", spawner.from);
    }
}

/// A point that follows the player's car, out of its sight.
void addCarsFromBehind(const Drive& drive, const ChaseData& chase, const List<Template>& cars) {
    // The offset is in the start's own frame: with a distance of 40 the point begins 40 metres
    // behind the car, whichever way that faces.
    const Pose behind{chase.start.toWorld(-axis::forward * chase.behind), chase.start.rotation};
    Object& point = drive.rules->addChild("Behind the player", behind);
    point.add<Tail>(drive.car.object, chase.behind);

    auto& spawns = drive.rules->addChild("Police from behind").add<Spawnpolicepoint>();
    // The order of the cars in the file decides which is low, medium and high. It takes at least
    // three, which is what the loader asks for.
    std::tie(spawns._low_pc, spawns._medium_pc, spawns._high_pc) = std::tie(cars[0], cars[1], cars[2]);
    spawns._point = point;
}

void addRoadBlocks(const Drive& drive, const Pursuit& pursuit, const ChaseData& chase) {
    Object& blocks = drive.scene.create("Road blocks");
    for (const ChaseData::RoadBlock& block : chase.roadBlocks) {
        auto& holder = blocks.addChild("Road block", block.pose).add<RoadBlockCops>();
        // The first car of the file stands at every block, whatever the level, and the block is
        // made to the width of its own road.
        holder._prefab = roadBlock(chase.cars[0], block.width);
        holder._Voices = pursuit.radio;
    }
}

}  // namespace

void addPoliceSpawns(const Drive& drive, const Pursuit& pursuit, const ChaseData& chase) {
    List<Template> cars;
    for (const PoliceModel& model : chase.cars) cars.push_back(policeCar(drive.scene.engine(), model, sunk));
    addRoadSpawners(drive, pursuit, chase, cars);
    addCarsFromBehind(drive, chase, cars);
    addRoadBlocks(drive, pursuit, chase);
}

}  // namespace cs
