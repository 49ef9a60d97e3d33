#include "scenes/world/free_roam.h"

#include "scenes/world/districts.h"
#include "scenes/world/world_scene.h"

namespace cs {

void buildFreeRoam(Scene& scene) {
    const Asset<WorldData> world = loadWorld(scene.engine());
    Drive drive = addWorldDrive(scene, world, world->spot("start"), Retries::None);
    addDistricts(drive, *world);
    addPause(drive);
}

}  // namespace cs
