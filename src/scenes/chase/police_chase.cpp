/*
 * Puts the chase together in the order in which its parts need one another. The pursuit comes
 * first, then the HUD that fills its labels, then the results, whose escape panel the hideouts
 * switch on.
 */
#include "scenes/chase/police_chase.h"

#include "scenes/chase/chase_hud.h"
#include "scenes/chase/chase_results.h"
#include "scenes/chase/hideouts.h"
#include "scenes/chase/police_spawns.h"
#include "scenes/chase/radio_caption.h"
#include "scenes/world/world_scene.h"

namespace cs {

void buildPoliceChase(Scene& scene) {
    const Asset<WorldData> world = loadWorld(scene.engine());
    const ChaseData chase = loadChase(scene.engine(), *world);
    Drive drive = addWorldDrive(scene, world, chase.start, Retries::Free);
    // `addPursuit` counts on this having run.
    addPause(drive);

    const Pursuit pursuit = addPursuit(drive, chase);
    const ChaseSigns signs = addChaseHud(drive, *pursuit.dispatcher, *pursuit.health);
    addRadioCaption(drive, pursuit.radio, signs.column);
    // The HUD needs the dispatcher to be built, so its sign can be handed back only now.
    pursuit.dispatcher->_escaping = signs.escaping;
    const ChaseResults results = addChaseResults(drive, pursuit);
    addPoliceSpawns(drive, pursuit, chase);
    addPoliceToMinimap(drive, addHideouts(drive, chase, results.escaped, signs.hiding));
}

}  // namespace cs
