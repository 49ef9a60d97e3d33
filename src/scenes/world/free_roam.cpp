/*
 * Assembles the free roam scene: it loads the world, puts the player's drive at the start spot,
 * and lets one helper after another add its part. The drive must come first, as districts,
 * traffic, coins and people are built on its car or HUD.
 */
#include "scenes/world/free_roam.h"

#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"
#include "scenes/world/clouds.h"
#include "scenes/world/coins.h"
#include "scenes/world/districts.h"
#include "scenes/world/people.h"
#include "scenes/world/story.h"
#include "scenes/world/traffic.h"
#include "scenes/world/tumbleweeds.h"
#include "scenes/world/world_scene.h"

namespace cs {

void buildFreeRoam(Scene& scene) {
    const Asset<WorldData> world = loadWorld(scene.engine());
    Drive drive = addWorldDrive(scene, world, world->spot("start"), Retries::None);
    addDistricts(drive, *world);
    addPoliceGate(drive, *world);
    addTraffic(drive, *world);
    addCoins(drive, *world);
    addPeople(drive, *world);
    addStory(scene, *world);
    addTumbleweeds(scene, *world);
    addClouds(scene, *world);
    // The divider and the offer are appended to the pause menu's content, so they come after what
    // addPause put there.
    const Widget pause = addPause(drive).content;
    kit::divider(pause);
    addFreeRoamOffer(pause);
}

}  // namespace cs
