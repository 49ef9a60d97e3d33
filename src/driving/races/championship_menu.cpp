/*
 * Runs a three-race series across scene changes by keeping its progress in the store. Each time
 * the menu starts, it reads the number of the race last entered, settles a lost or finished
 * series, then draws new maps or restores the saved ones. Accepting or continuing stores the next
 * number before the race scene loads, and the next menu start judges the outcome from that number
 * and the lost mark. Settling must come before the maps are chosen, since it may end the series.
 */
#include "driving/races/championship_menu.h"

#include "common/wallet.h"
#include "frontend/helpers/switches.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr float loadingScreenTime = 1;  // s

}  // namespace

// The enum's value is the index, so the prizes must stay in the order of `Difficulty`.
int championshipPrize(Difficulty difficulty) {
    constexpr int prizes[] = {10000, 15000, 20000};
    return prizes[static_cast<int>(difficulty)];
}

void championate::onStart() {
    // Everything below relies on three different indexes being available in each list.
    if (!hasEnoughMaps()) return log().error("A championship needs at least {} maps", races);

    _Choise_Competitve->setActive(false);
    ClearMaps();
    readCount();
    settleSeries();

    setAllActive(_rivals_maps, true);
    GenerateNewMaps();
    // Taken after `GenerateNewMaps`, which reads the count again, so a series that was just
    // settled shows the accept button.
    const bool running = _turnir_racing_count != 0;
    _continue_turnir->setActive(running);
    _accept_button->setActive(!running);
    if (running) CheckCompleting();
    ShowMaps();
}

void championate::_Accept_Turnir() {
    if (!hasEnoughMaps()) return;
    // Saved now because the draw lives only in this object, and later races must find the same
    // three maps.
    store().set(keys::championshipMaps[0], rivals1);
    store().set(keys::championshipMaps[1], rivals2);
    store().set(keys::championshipMaps[2], rivals3);
    enterRace(1, rivals1);
}

void championate::_Continue_Turnir() {
    if (!hasEnoughMaps()) return;
    const List<int> maps{rivals1, rivals2, rivals3};
    // The count of races entered is also the index of the next map: after race 1, `maps[1]` is
    // `rivals2` and race 2 begins. A count outside the list starts a series afresh.
    if (!maps.has(_turnir_racing_count)) return _Accept_Turnir();
    enterRace(_turnir_racing_count + 1, maps[_turnir_racing_count]);
}

void championate::_Exit_From_Competitive() {
    // Giving up takes the same route as a lost race: `onStart` finds the mark, clears the series,
    // shows the message and draws new maps.
    store().set(keys::championshipLost, "auto-lose");
    onStart();
}

void championate::_Select_Your_Choise() {
    const bool running = _turnir_racing_count != 0;
    if (running) {
        _Animations->_ActivatePanel(panelIndex);
    } else {
        _Animations->_ActivateMainMenu_Extra(panelIndex);
    }
    _Choise_Competitve->setActive(running);
}

bool championate::hasEnoughMaps() const {
    return std::min({_rivals1.count(), _rivals2.count(), _rivals3.count()}) >= races;
}

// Checks the saved indexes against the current lists, which may have become shorter since they
// were stored, before anything is looked up with them.
bool championate::storedSeriesIsSound() const {
    const auto map = [&](int race) { return store().get(keys::championshipMaps[race]); };
    return _turnir_racing_count > 0 && _rivals1.has(map(0)) && _rivals2.has(map(1)) && _rivals3.has(map(2));
}

void championate::readCount() {
    _turnir_racing_count = store().get(keys::championshipRace);
    _count_of_completed_races->setNumber(_turnir_racing_count);
}

void championate::settleSeries() {
    // Must be tested before the count. A lost final race also leaves the count at 3, and would
    // otherwise be paid as a win.
    if (store().has(keys::championshipLost)) {
        LoseAll();
        scene().instantiate(_msg_Losed_Turnir);
    } else if (_turnir_racing_count >= races) {
        Get_Reward();
        // Clears the stored count after paying, so that the next menu start does not pay the same
        // series again.
        LoseAll();
        scene().instantiate(_msg_Completed_Turnir);
    } else if (storedSeriesIsSound()) {
        _Animations->_ActivatePanel(panelIndex);
        log().info("CHZH?JGHKJLFGHJKFGHJKFLGHKJLFGHKJFHLGJF)");
    } else if (_turnir_racing_count != 0) {
        log().warning("The saved championship makes no sense, and is reset");
        LoseAll();
    }
}

void championate::enterRace(int number, int map) {
    // The field is set along with the store because `LoadSceneForCompetitive` works out the race
    // from it after the delay.
    store().set(keys::championshipRace, _turnir_racing_count = number);
    _loadscreens[map]->setActive(true);
    run(LoadSceneWithDelay(map));
}

void championate::ClearMaps() {
    for (const auto* pictures : {&_rivals1_maps, &_rivals2_maps, &_rivals3_maps})
        setAllActive(*pictures, false);
}

void championate::LoseAll() {
    _Animations->_ActivateMainMenu_Extra(panelIndex);
    // Resets the store but not `_turnir_racing_count`, which stays old until `readCount` runs.
    store().set(keys::championshipRace, 0);
    for (const StoreKey<int> map : keys::championshipMaps) store().erase(map.name);
    store().erase(keys::championshipLost);
    showMarks(0);
}

void championate::Get_Reward() {
    // Pays nothing if no difficulty is stored.
    if (const std::optional<Difficulty> difficulty = storedDifficulty(store()))
        Wallet(store()).earn(championshipPrize(*difficulty));
}

void championate::GenerateNewMaps() {
    // Picks up the zero that `LoseAll` may just have stored. With the old count, the erased maps
    // would be read instead of new ones being drawn.
    readCount();
    if (_turnir_racing_count != 0) {
        rivals1 = store().get(keys::championshipMaps[0]);
        rivals2 = store().get(keys::championshipMaps[1]);
        rivals3 = store().get(keys::championshipMaps[2]);
        return;
    }
    // Redraws all three until no two match. It can end because `hasEnoughMaps` has held.
    do {
        rivals1 = random().integer(0, _rivals1.count());
        rivals2 = random().integer(0, _rivals2.count());
        rivals3 = random().integer(0, _rivals3.count());
    } while (rivals1 == rivals2 || rivals2 == rivals3 || rivals1 == rivals3);
}

void championate::CheckCompleting() {
    showMarks(_turnir_racing_count);
}

void championate::showMarks(int completed) {
    // A count outside the series shows none.
    const bool inSeries = completed >= 1 && completed <= 3;
    // The marks add up: 2 lights the first and the second.
    _completed_1_race->setActive(inSeries && completed >= 1);
    _completed_2_race->setActive(inSeries && completed >= 2);
    _completed_3_race->setActive(inSeries && completed >= 3);
}

void championate::ShowMaps() {
    _rivals1_maps[rivals1]->setActive(true);
    _rivals2_maps[rivals2]->setActive(true);
    _rivals3_maps[rivals3]->setActive(true);
    // The pictures of the draw go off only once the chosen maps are showing.
    setAllActive(_rivals_maps, false);
}

Routine championate::LoadSceneWithDelay(int map) {
    co_await waitSeconds(loadingScreenTime);
    LoadSceneForCompetitive(map);
}

void championate::LoadSceneForCompetitive(int map) {
    const List<const List<int>*> scenesByRace{&_rivals1, &_rivals2, &_rivals3};
    // Races count from 1 and the list from 0, so race 2 looks its map up in `_rivals2`.
    const int race = _turnir_racing_count - 1;
    if (!scenesByRace.has(race)) return log().error("Bug in champion system!");
    engine().scenes().loadInBackground((*scenesByRace[race])[map]);
}

}  // namespace cs
