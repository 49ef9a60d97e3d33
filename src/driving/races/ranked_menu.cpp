/*
 * Runs the entry to a ranked race and the display of the rating. Entry is a chain: a unit of fuel
 * is spent, a map is drawn, its picture appears, and its scene loads, with a named timer before
 * each of the last two steps. Without fuel the chain ends at the no-fuel panel.
 */
#include "driving/races/ranked_menu.h"

#include "common/fuel_tank.h"
#include "common/ranks.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr float stageTime = 2;  ///< Seconds from the draw to the picture, and from that to the race.

// Pointers to members let this one constant table serve any `randomMap`. Each row keeps a map's
// picture and scene together, and the draw takes its range from the table's size.
constexpr struct {
    const char* pictureTimer;
    const char* sceneTimer;
    Ref<Object> randomMap::*picture;
    int randomMap::*scene;
} rankedMaps[] = {
    {"startbeach", "beachstart", &randomMap::_map_beach, &randomMap::_scene_map_beach},
    {"startport", "portstart", &randomMap::_map_port, &randomMap::_scene_map_port},
    {"startforest", "foreststart", &randomMap::_map_forest, &randomMap::_scene_map_forest},
    {"startmountain", "mountainstart", &randomMap::_map_mountain, &randomMap::_scene_map_mountain},
    {"startsakura", "sakurastart", &randomMap::_map_sakura, &randomMap::_scene_map_sakura},
};

}  // namespace

void randomMap::onStart() {
    _accept_button->interactable = true;
}

void randomMap::_EnteringTheRace() {
    FuelTank tank(store());
    const bool paid = tank.spendUnit();
    _fuel = tank.units();
    if (paid) return _Start();

    scene().instantiate(_NoFuel);
    _NoFuelPanel->setActive(true);
}

void randomMap::_Start() {
    // Keeps a second press from spending more fuel and drawing another map while the timers run.
    _accept_button->interactable = false;
    const auto map = rankedMaps[random().integer(0, std::ssize(rankedMaps))];
    _accept_second_player->setActive(true);
    after(map.pictureTimer, stageTime, [this, map] {
        (this->*map.picture)->setActive(true);
        after(map.sceneTimer, stageTime, [this, map] { engine().scenes().load(this->*map.scene); });
    });
}

void rateMenu::Refresh_mmr() {
    _rate = store().get(keys::rating);
    log().info("MMR get");
    // The 0 is stored as well as shown, so a rating of -25 is also 0 for whatever reads the key
    // next.
    if (_rate < 0) store().set(keys::rating, _rate = 0);

    RATE->setNumber(_rate);
    for (const Rank rank : ranks) (this->*badges[static_cast<int>(rank)])->setActive(rank == rankOf(_rate));
}

}  // namespace cs
