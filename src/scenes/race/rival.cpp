/*
 * Prepares a reserved car for each catalogue model that has a class, sorted by class into the
 * draw's templates, and a callback that finishes the wiring once a car has spawned. What needs a
 * real car, such as its name on the HUD, its minimap marker, its start cue and its elimination,
 * waits for that callback. The board, the card and the spawn point are built at once.
 */
#include "scenes/race/rival.h"

#include "driving/ai/ai_chassis.h"
#include "driving/races/co_driver.h"
#include "driving/races/elimination.h"
#include "driving/races/rival_class.h"
#include "frontend/helpers/switches.h"
#include "platform/engine.h"
#include "scenes/cars/rival_car.h"
#include "scenes/race/cue.h"
#include "scenes/race/race_theme.h"
#include "scenes/race/rival_board.h"

namespace cs {

namespace {

void addTemplates(const Race& race, randomrivalselect& draw, Text& score) {
    const RivalCourse course = layOutRivalCourse(*race.route, race.map.finish.position);
    for (const CatalogueModel& model : catalogue(race.scene.engine())->models) {
        // A model without a class has no rank, and the rank below indexes both the points and the
        // templates.
        if (!model.carClass) continue;
        const auto rank = static_cast<std::size_t>(*model.carClass);
        const RivalSetup setup{course, race.car.body, race.map.duel.rivalSpeed,
                               race.map.duel.rivalPoints[rank], score};
        draw.templates[rank].push_back(race.scene.reserve(rivalCar(model, setup)));
    }
}

void addElimination(const Race& race, Object& rival) {
    Object& eliminated = race.scene.create("Rival eliminated");
    // Switched off before the event is bound, so that only a later switch-on puts the rival back.
    eliminated.setActive(false);
    eliminated.add<WhenEnabled>().event.bind(*rival.get<CoDriver>(), &CoDriver::putBack);
    eliminated.add<AutoOff>()._obj = eliminated;
    race.outOfBounds->add<tpenemy>()._EliminationEnemy = eliminated;
}

}  // namespace

randomrivalselect& addRival(const Race& race) {
    const RivalBoard board = addRivalBoard(race.hud);
    const RivalCard card = addRivalCard(race.hud, rivalClassOf(race.scene.engine().store()));
    race.start->object().add<EnemyStart>()._enemy = card.root;

    Object& spawn = race.scene.create("Rival spawn", standingAt(race.map.rivalStart, aiChassis));
    auto& draw = spawn.add<randomrivalselect>();
    draw._spawn = spawn;
    addTemplates(race, draw, *board.score);

    // The captures are copies, so the callback doesn't depend on this function's locals when the
    // car spawns.
    draw.onSpawned.add(draw, [race, board, card](Object& rival) {
        rival.add<Cue>(startDelay, [coDriver = rival.get<CoDriver>()] { coDriver->setOff(); });
        board.name->setText(rival.name);
        card.name->setText(rival.name);
        race.minimap->markers.push_back({rival, theme::rival});
        addElimination(race, rival);
    });
    return draw;
}

}  // namespace cs
