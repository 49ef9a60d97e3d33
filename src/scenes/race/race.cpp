#include "scenes/race/race.h"

#include "common/tags.h"
#include "driving/cameras/wall_avoidance.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/pause.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/application_controls.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/event_trigger.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/race/cue.h"
#include "scenes/race/out_of_bounds.h"
#include "scenes/race/pause_menu.h"
#include "scenes/race/touch_controls.h"

namespace cs {

namespace {

/// Takes the controls away from the player for as long as it is enabled.
class HoldsCar : public LinkedSwitch {
public:
    explicit HoldsCar(Ref<PlayerController> car) : car_(car) {}

private:
    void follow(bool enabled) override {
        if (car_) car_->inControl = !enabled;
    }

    Ref<PlayerController> car_;
};

void wireHud(Race& race) {
    controllthecar& car = *race.car.controller;
    car.useUI = true;
    car.carSpeedText = race.cameras.cockpit->_speedText = race.hud.speed;
    car._drift_Text = race.hud.score;
    race.hud.view.onClick(*race.cameras.views, &CameraChange::_ChangeView);
    race.hud.resetCar.onClick(*race.car.recovery, &CarRecovery::putBack);
    race.minimap = addMinimap(race.hud, race.map, race.car.object->getInChildren<MapSprite>()->object());
}

Ref<Object> holdButton(Widget button) {
    auto& hold = button.add<KestruneTouchInput>();
    hold.changeScaleOnPressed = true;
    EventTrigger& trigger = *button.object().get<EventTrigger>();
    trigger.addEntry(PointerEventKind::Down).bind(hold, &KestruneTouchInput::ButtonDown);
    trigger.addEntry(PointerEventKind::Up).bind(hold, &KestruneTouchInput::ButtonUp);
    return button;
}

void addTouchDriving(const Race& race) {
    const TouchControls buttons = addTouchControls(race.hud.root);
    controllthecar& car = *race.car.controller;
    car.useTouchControls = true;
    car.throttleButton = holdButton(buttons.throttle);
    car.reverseButton = holdButton(buttons.reverse);
    car.turnLeftButton = holdButton(buttons.left);
    car.turnRightButton = holdButton(buttons.right);
    car.handbrakeButton = holdButton(buttons.handbrake);
    race.cameras.cockpit->_leftButton = buttons.left.object().get<EventTrigger>();
    race.cameras.cockpit->_rightButton = buttons.right.object().get<EventTrigger>();
}

podgotovka& addStart(const Race& race, const RaceTitle& title, bool touch) {
    addIntroCamera(race.scene, race.car);
    const Widget overlay = addStartOverlay(race.screen, title, touch);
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
    auto& gate = line.add<Collider>(Collider::Box{{2 * race.map.course.reach(), height, 1}});
    gate.isTrigger = gate.fixed = true;
    return line;
}

Object& addFinished(const Race& race) {
    Object& finished = race.rules->addChild("Finished");
    finished.setActive(false);
    for (const Ref<Object>& next :
         {race.over, Ref<Object>(addFinishBanner(race.screen)), race.finishCamera}) {
        finished.add<PhantomLancer>()._other = next;
    }
    race.car.controller->_finish = finished;
    return finished;
}

void addWaysOut(Race& race) {
    const Widget loading = kit::loadingScreen(race.scene).root;
    race.loadingScreen = loading;
    loading.add<autodestroyy>()._dest = race.rules;
    loading.add<autocreating>()._create = race.over;

    Object& exits = race.scene.create("Ways out");
    race.toMenu = exits.add<changescenee>();
    race.toMenu->_menu_pan = loading;
    race.restart = exits.add<openScene>();
    race.restart->_index = race.scene.engine().scenes().currentIndex();
    race.restart->_lool = loading;
    race.restart->_NoFuelPanel = addFuelPanel(race.scene).root;
    exits.add<CountFuelInTheRace>();
}

void wireRestart(const Race& race, Widget button) {
    switch (race.retries) {
        case Retries::Allowed: button.onClick(*race.restart, &openScene::_LoadScene); break;
        case Retries::Free: leadForFree(button, race.restart->_index, race.loadingScreen); break;
        case Retries::None: button.hidden(); break;
    }
}

void addPause(const Race& race) {
    const PauseMenu menu = addPauseMenu(race.screen);
    Object& pause = race.scene.create("Pause");
    auto& time = pause.add<timescallerr>();
    auto& panel = pause.add<onoffgenius>();
    panel._obj = menu.root;

    race.hud.pause.onClick(panel, &onoffgenius::_On).onClick(time, &timescallerr::_stop);
    menu.resume.onClick(panel, &onoffgenius::_Off).onClick(time, &timescallerr::_play);
    wireRestart(race, menu.restart);
    menu.quitToMenu.onClick(*race.toMenu, &changescenee::_Menu);

    // Leaving ends the run too, so this is also what lets time go on for the next scene.
    race.over->add<AutoOff>()._obj = menu.root;
    race.over->add<Cue>(0, [time = Ref(time)] { time->_play(); });
}

}  // namespace

Race addRace(Scene& scene, const MapData& map, const RaceTitle& title, Retries retries) {
    const bool touch = scene.engine().input().touchScreen();
    Object& ground = addMap(scene, map);
    ground.add<LOCKFRAMERATE>();
    const PlayerCar car = addPlayerCar(scene, map.start);
    const Widget screen = kit::screen(scene, "race-screen");

    Race race{scene, map, car, addCarCameras(scene, car), screen, addHud(screen, touch), retries};
    race.route = ground.get<Route>();
    race.rules = scene.create("Rules");
    race.over = scene.create("Over");
    race.over->setActive(false);
    race.over->add<HoldsCar>(car.controller);
    race.over->add<AutoOff>()._obj = race.hud.root;

    wireHud(race);
    if (touch) addTouchDriving(race);
    race.start = addStart(race, title, touch);
    race.finishLine = addFinishLine(race);
    race.finishCamera = addFinishCamera(scene, car, race.cameras, map.finish);
    race.finished = addFinished(race);
    race.outOfBounds = addOutOfBounds(race);
    addWaysOut(race);
    addPause(race);
    return race;
}

ResultPanel addResult(const Race& race, Verdict verdict, const std::vector<ResultFigure>& figures,
                      float delay) {
    ResultPanel panel = addResultPanel(race.screen, verdict, figures, delay);
    wireRestart(race, panel.retry);
    panel.toMenu.onClick(*race.toMenu, &changescenee::_Menu);
    if (race.retries == Retries::None) makeMenuTheWayOn(panel);
    return panel;
}

}  // namespace cs
