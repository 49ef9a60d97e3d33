/*
 * Assembles what a driven scene needs and connects its buttons. `addDrive` comes first and makes
 * the car, the cameras, the HUD and the two objects `rules` and `over`. `addPause` then fills in
 * the loading screen, the restart and the way to the menu, which `addResult` relies on, so results
 * can only be added after it. Each step shares its objects with the next through the one `Drive`.
 */
#include "scenes/race/drive.h"

#include "driving/cameras/wall_avoidance.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/pause.h"
#include "frontend/menu/application_controls.h"
#include "garage/progression/dealer.h"
#include "garage/progression/task_keepers.h"
#include "garage/progression/tasks.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/event_trigger.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/race/cue.h"
#include "scenes/race/touch_controls.h"

namespace cs {

namespace {

void wireHud(Drive& drive) {
    PlayerController& car = *drive.car.controller;
    car.useUI = true;
    // The car and the cockpit get the same label, which is also the one that the speedometer's arc
    // reads.
    car.carSpeedText = drive.cameras.cockpit->_speedText = drive.hud.speed;
    car._drift_Text = drive.hud.score;
    drive.hud.view.onClick(*drive.cameras.views, &CameraChange::_ChangeView);
    drive.hud.resetCar.onClick(*drive.car.recovery, &CarRecovery::putBack);
}

void addTouchDriving(const Drive& drive) {
    driveByTouch(addTouchControls(drive.hud.root), *drive.car.controller, *drive.cameras.cockpit);
}

void addWaysOut(Drive& drive) {
    const Widget loading = kit::loadingScreen(drive.scene).root;
    drive.loadingScreen = loading;
    // Every way out shows this loading screen, so the end of the run hangs on it: `rules` and
    // `over` must exist by now.
    loading.add<autodestroyy>()._dest = drive.rules;
    loading.add<autocreating>()._create = drive.over;

    Object& exits = drive.scene.create("Ways out");
    drive.toMenu = exits.add<changescenee>();
    drive.toMenu->_menu_pan = loading;
    drive.restart = exits.add<openScene>();
    // The index of the running scene, so a restart loads the same scene again.
    drive.restart->_index = drive.scene.engine().scenes().currentIndex();
    drive.restart->_lool = loading;
    drive.restart->_NoFuelPanel = addFuelPanel(drive.scene).root;
    exits.add<CountFuelInTheRace>();
    exits.add<countTime>();
    exits.add<threeminutesfd>();
    exits.add<CarDealerTradeCountInRace>();
}

// Needs `addWaysOut` to have run, as it uses `restart` and `loadingScreen`. A free retry takes
// only the scene's index from `restart` and bypasses its `_LoadScene`, which is where the fuel is
// charged.
void wireRestart(const Drive& drive, Widget button) {
    switch (drive.retries) {
        case Retries::Allowed: button.onClick(*drive.restart, &openScene::_LoadScene); break;
        case Retries::Free: leadForFree(button, drive.restart->_index, drive.loadingScreen); break;
        case Retries::None: button.hidden(); break;
    }
}

}  // namespace

Drive addDrive(Scene& scene, const Pose& start, Retries retries) {
    const bool touch = scene.engine().input().touchScreen();
    const PlayerCar car = addPlayerCar(scene, start);
    const Widget screen = kit::screen(scene, "race-screen");
    screen.add<LOCKFRAMERATE>();

    // Braces are evaluated in order, so the cameras exist before the HUD. `rules` and `over` are
    // set just below; the minimap and the ways out are left for later calls.
    Drive drive{scene, car, addCarCameras(scene, car), screen, addHud(screen, touch), retries};
    drive.rules = scene.create("Rules");
    drive.over = scene.create("Over");
    // Switched off before it gets its components, because `HoldsCar` takes the controls away as
    // soon as it follows an enabled state.
    drive.over->setActive(false);
    drive.over->add<HoldsCar>(car.controller);
    drive.over->add<AutoOff>()._obj = drive.hud.root;

    wireHud(drive);
    if (touch) addTouchDriving(drive);
    return drive;
}

PauseMenu addPause(Drive& drive, const kit::Words& quit, Icon quitIcon) {
    // First, because the restart and quit buttons below are wired to what this creates.
    addWaysOut(drive);
    const PauseMenu menu = addPauseMenu(drive.screen, quit, quitIcon);
    // Stands on its own rather than under `rules`, which is destroyed on leaving, while the cue
    // below still needs `time` then.
    Object& pause = drive.scene.create("Pause");
    auto& time = pause.add<timescallerr>();
    auto& panel = pause.add<onoffgenius>();
    panel._obj = menu.root;

    drive.hud.pause.onClick(panel, &onoffgenius::_On).onClick(time, &timescallerr::_stop);
    menu.resume.onClick(panel, &onoffgenius::_Off).onClick(time, &timescallerr::_play);
    wireRestart(drive, menu.restart);
    menu.quitToMenu.onClick(*drive.toMenu, &changescenee::_Menu);

    // Leaving ends the run too, so this is also what lets time go on for the next scene.
    drive.over->add<AutoOff>()._obj = menu.root;
    drive.over->add<Cue>(0, [time = Ref(time)] { time->_play(); });
    return menu;
}

Ref<Object> mapSpriteOf(const Drive& drive) {
    // Relies on the sprite that `addCarCameras` hangs on the car, so it works as soon as
    // `addDrive` has returned.
    return drive.car.object->getInChildren<MapSprite>()->object();
}

ResultPanel addResult(const Drive& drive, Verdict verdict, const std::vector<ResultFigure>& figures,
                      float delay, const std::optional<ResultWords>& words) {
    ResultPanel panel = addResultPanel(drive.screen, verdict, figures, delay, words);
    wireRestart(drive, panel.retry);
    panel.toMenu.onClick(*drive.toMenu, &changescenee::_Menu);
    // Without retries `wireRestart` has just hidden the retry button, so the menu button is the
    // one left to lead on.
    if (drive.retries == Retries::None) makeMenuTheWayOn(panel);
    return panel;
}

}  // namespace cs
