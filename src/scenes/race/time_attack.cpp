/*
 * Builds a timed run around one stopwatch, which is made first and passed on by reference because
 * the judge and the prizes on both result panels refer to it. The judge sits disabled on the
 * finish line beside the component that is given it for activation. The clock object itself is
 * listed with a component on `race.finished`.
 */
#include "driving/races/time_attack.h"

#include "scenes/menu/map_card.h"
#include "scenes/music.h"
#include "scenes/race/modes.h"
#include "scenes/race/race.h"

namespace cs {

namespace {

struct TimePanel {
    Ref<Object> root;
    Ref<Text> time, target, record;
};

// Win and lose panels show the same three figures. They are returned by position, so the list must
// stay in the order time, target, record.
TimePanel addTimePanel(const Race& race, Verdict verdict, TimeAttackCounting& stopwatch) {
    const ResultPanel panel = addResult(race, verdict,
                                        {{"time", Icon::Clock, "race.your_time", "race.seconds"},
                                         {"target", Icon::Target, "modes.time_to_beat", "race.seconds"},
                                         {"record", Icon::Trophy, "modes.record", "race.seconds"}},
                                        bannerTime);
    auto& prize = panel.root.add<GetmoneyTAmode>();
    // `tuple_cat` turns the limits into a plain tuple, which `tie` can then assign to the three
    // fields in one go. A map type with more or fewer than three limits would not compile.
    std::tie(prize.one, prize.two, prize.three) = std::tuple_cat(race.map.timeAttack.prizeLimits);
    prize._nothing = stopwatch;
    prize._Text_Of_Counted_Money = panel.prize;
    return {panel.root, panel.figures[0], panel.figures[1], panel.figures[2]};
}

TimeAttackCounting& addStopwatch(const Race& race, const std::string& timeToBeat) {
    Object& clock = race.rules->addChild("Stopwatch");
    auto& stopwatch = clock.add<TimeAttackCounting>();
    stopwatch._txt = addStopwatchFace(race.hud, timeToBeat).time;
    race.finished->add<InactiveWhenFinishedTAmode>()._timers = {clock};
    return stopwatch;
}

void addJudge(const Race& race, TimeAttackCounting& stopwatch) {
    const TimePanel win = addTimePanel(race, Verdict::Win, stopwatch);
    const TimePanel lose = addTimePanel(race, Verdict::Lose, stopwatch);

    auto& judge = race.finishLine->add<FinishTACollider>();
    // It must be off before play starts; `FinishColliderActivation`, added below to the same
    // object, holds the reference to it.
    judge.setEnabled(false);
    judge._mapResult = race.map.timeAttack.targetTime;
    judge._RecordKeyMap = race.map.timeAttack.recordKey;
    judge._tripleS = stopwatch;
    judge._Win = win.root;
    judge.Result = win.time;
    judge.mapResult = win.target;
    judge.Record = win.record;
    // The fields that end in 1 take the lose panel's texts, the plain ones above take the win
    // panel's.
    judge._Lose = lose.root;
    judge.Result1 = lose.time;
    judge.mapResult1 = lose.target;
    judge.Record1 = lose.record;

    race.finishLine->add<FinishColliderActivation>()._collider = judge;
    race.finishLine->add<TimeAttackDoubleCountChecker>();
}

}  // namespace

void buildTimeAttack(Scene& scene, const MapData& map) {
    // Formatted once, so that the goal in the briefing and the stopwatch's face give the same
    // time.
    const std::string timeToBeat = minutesAndSeconds(map.timeAttack.targetTime);
    const Race race = addRace(
        scene, map, {mapTitle(map), "modes.time_attack", kit::Words("race.time_goal").with(timeToBeat)});
    addJudge(race, addStopwatch(race, timeToBeat));
    addMapMusic(scene, map.name);
}

}  // namespace cs
