/*
 * Builds the three winter challenges on a common base: addWinterRace loads the map, sets up a race
 * with free retries and hides the drift score. The distance run then adds a measure, a countdown
 * and its prizes, while the derby and the police survival both go through addSurvival, which adds
 * a stopwatch, the car's health, the enemy spawner and the radar. In either case one component on
 * the scene stands for the result, and addWinterPanel hands it the panel's labels and objects.
 * That component must exist before its panel is built, as the panel is wired to it by reference.
 */
#include "scenes/winter/winter_scenes.h"

#include "common/tags.h"
#include "driving/events/winter_challenges.h"
#include "platform/ui/text.h"
#include "scenes/cars/police_car.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"
#include "scenes/music.h"
#include "scenes/race/race.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr const char* runMap = "winter";
constexpr const char* arenaMap = "winter_arena";

/// The plain car of the derby, and the police car of the survival.
const PoliceModel derbyCar{"brawler", 36};
const PoliceModel policeModel{"police-interceptor", 44};
// Taken from the height of the map's start, so with the start at y = 5 an enemy car is given 5 -
// 60 = -55.
constexpr float sunkBelow = 60;  // Metres under the map's road.

constexpr TextStyle boardDigits = theme::digits(40);

// The map's name is also built into the first string that addRace gets: `winter` gives
// "winter.winter" and `winter_arena` gives "winter.winter_arena". Renaming a map changes that
// string too.
Race addWinterRace(Scene& scene, const char* mapName, const kit::Words& mode, const kit::Words& goal) {
    const MapData& map = *loadMap(scene.engine(), mapName);
    Race race = addRace(scene, map, {fmt::format("winter.{}", mapName), mode, goal}, Retries::Free);
    // A challenge's map has no finish: only its clock ends it. Nor is it scored for drifting.
    race.hud.scoreBoard.hidden();
    addMapMusic(scene, "mountain");
    return race;
}

/// A board of the HUD with one large figure, whose label it returns.
Text& addBoard(const Hud& hud, const std::string& name, const kit::Words& caption, Icon icon, Color tint) {
    const Widget root = board(hud.clockSlot, name);
    kit::label(root, caption, theme::caption);
    return kit::figure(root, name + "-value", icon, tint, boardDigits).text();
}

/// The result panel of a challenge: the result and the record, and where `notices` is given the prize won.
ResultPanel addWinterPanel(const Race& race, const kit::Words& title, const ResultFigure& figure,
                           WinterResult& result, WinterNotices* notices, float delay = 0) {
    // The verdict is a win whatever the result, as these challenges end in a figure and not in a
    // pass or a fail. The record takes the result's unit, so that the two lines can be compared.
    ResultPanel panel =
        addResult(race, Verdict::Win, {figure, {"record", Icon::Trophy, "modes.record", figure.unit}}, delay,
                  ResultWords{title, "winter.again"});
    // The indices follow the order of the list above: the result first, then the record.
    result._seconds = panel.figures[0];
    result._record = panel.figures[1];
    result._result = panel.root;
    panel.root.add<PhantomLancer>()._other = race.over;
    // Hides the widget that holds `prize`, so whatever else it holds goes with it.
    Widget(*panel.prize->object().parent()).hidden();
    // The police survival passes null: its prize row is hidden, and the notices below are not
    // built.
    if (!notices) {
        panel.prizeRow.hidden();
        return panel;
    }
    // The table holds references into `notices`, so the assignment in the loop sets the
    // challenge's own fields and not copies.
    const struct {
        Ref<Object>& notice;
        const char* name;
        Icon icon;
        const char* words;
    } prizes[] = {{notices->_1stplace, "prize-box", Icon::Gift, "winter.prize_box"},
                  {notices->_2ndplace, "prize-five-bags", Icon::Gift, "winter.prize_five_bags"},
                  {notices->_3rdplace, "prize-two-bags", Icon::Gift, "winter.prize_two_bags"},
                  {notices->_otherplace, "prize-money", Icon::Cash, "winter.prize_money"}};
    for (const auto& prize : prizes) {
        const Widget line = kit::note(panel.prizeRow, prize.icon, prize.words).named(prize.name);
        line.tinted(theme::money);
        prize.notice = line.object();
        // The four lines start switched off, so the panel names no prize until one of them is
        // switched on.
        prize.notice->setActive(false);
    }
    return panel;
}

/// Ten rams from the cars that come in at the far end of the arena every 15 s.
template <class Health>
Health& addSurvival(const Race& race, const Template& enemy, Color hunterColor, std::optional<Color> flash,
                    WinterNotices* (*notices)(Health&)) {
    Object& clock = race.rules->addChild("Stopwatch");
    auto& stopwatch = clock.add<TimeAttackCounting>();
    stopwatch._txt =
        addStopwatchFace(race.hud, minutesAndSeconds(survivalLadder.first), "winter.to_last").time;

    auto& health = race.car.object->add<Health>();
    health._script = stopwatch;
    health._hp_text = addBoard(race.hud, "health", "winter.health", Icon::Heart, theme::accent);
    addWinterPanel(race, "winter.wrecked", {"result", Icon::Clock, "winter.result", "race.seconds"}, health,
                   notices(health));

    // One enemy is built at once and switched off, to be the pattern that the spawner gets. Left
    // on, it would be one more car in the arena from the start.
    Object& original = race.scene.instantiate(enemy);
    original.setActive(false);
    const Pose gate = race.map.finish;
    auto& spawner = race.rules->addChild("Enemy gate").add<SpawnEnemyDerby>();
    spawner._original = original;
    // One metre above the gate and turned half round from the finish: a finish that heads 90
    // degrees gives a car that faces 270.
    spawner._spawner = race.rules->addChild(
        "Spawn point", {gate.position + Vec3(0, 1, 0), gate.rotation * euler(0, 180, 0)});
    race.minimap->object().add<CarRadar>(race.minimap, tags::policeCar, hunterColor, flash);
    return health;
}

}  // namespace

void buildWinterDistance(Scene& scene) {
    const Race race = addWinterRace(scene, runMap, "winter.distance_mode", "winter.distance_goal");
    Object& start = race.rules->addChild("Start point", race.map.start);
    auto& measure = start.add<CheckDistance>();
    measure._text = addBoard(race.hud, "distance", "winter.distance", Icon::Route, theme::accentLight);
    // Gives the board a figure before anything has been measured.
    measure._text->setText("0");

    // The time left, which runs out as the result comes.
    const CountdownFace face = addCountdownFace(race.hud);
    auto& countdown = race.rules->addChild("Countdown").add<timeer>();
    // Disabled until the start, which gets it below as `_time`; otherwise the 65 s would begin as
    // the scene loads.
    countdown.setEnabled(false);
    countdown.MIN = face.minutes;
    countdown.SEC = face.seconds;
    countdown.setLimit(DistancePrizes::runTime);
    // Both endings of the countdown share one banner, so the player sees the same words whichever
    // of them it shows.
    countdown._final = countdown._lose = addTimeUpBanner(race.screen);
    race.start->_time = countdown;

    auto& prizes = race.rules->addChild("Prizes").add<DistancePrizes>();
    prizes._script = measure;
    // `prizes` goes in twice, as it is both the result and the holder of the notices. The delay of
    // bannerTime leaves the time-up banner its moment before the panel comes.
    addWinterPanel(race, "winter.over", {"result", Icon::Route, "winter.result", "winter.metres"}, prizes,
                   &prizes, bannerTime);
}

void buildWinterDerby(Scene& scene) {
    const Race race = addWinterRace(scene, arenaMap, "winter.derby_mode", "winter.derby_goal");
    // The notices come through a function because addSurvival serves two types of health: this one
    // is itself a WinterNotices, while the police survival answers null.
    addSurvival<TriggerHPDerby>(
        race, policeCar(scene.engine(), derbyCar, race.map.start.position.y - sunkBelow, Hunter::Rammer),
        theme::rival, std::nullopt, [](TriggerHPDerby& health) -> WinterNotices* { return &health; });
}

void buildWinterPolice(Scene& scene) {
    const Race race = addWinterRace(scene, arenaMap, "winter.police_mode", "winter.derby_goal");
    addSurvival<PoliceChasingTrigger>(
        race,
        policeCar(scene.engine(), policeModel, race.map.start.position.y - sunkBelow, Hunter::WinterPolice),
        theme::policeRed, theme::policeBlue, [](PoliceChasingTrigger&) -> WinterNotices* { return nullptr; });
}

}  // namespace cs
