/*
 * Assembles a solo score run: the target on the HUD, a countdown with its own time-out result, and
 * a judge at the finish with a win and a lose result. A loss therefore has two panels, one for the
 * judge to fill in and one for the countdown, which takes its score from the store. The task
 * keepers hang on the judge's two panels, so they are added after those and the judge exist.
 */
#include "driving/races/solo_run.h"

#include "driving/races/difficulty.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/switches.h"
#include "garage/progression/payouts.h"
#include "garage/progression/task_keepers.h"
#include "platform/engine.h"
#include "scenes/kit/readout.h"
#include "scenes/menu/map_card.h"
#include "scenes/music.h"
#include "scenes/race/cue.h"
#include "scenes/race/modes.h"
#include "scenes/race/race.h"

namespace cs {

namespace {

struct ScorePanel {
    Ref<Object> root;
    Ref<Text> score, target;
};

// `Payout` is the component that goes on the panel and is given its prize text. The figures are
// returned by position, so the list below must keep the score first and the target second.
template <class Payout>
ScorePanel addScorePanel(const Race& race, Verdict verdict, float delay = 0) {
    const ResultPanel panel = addResult(
        race, verdict, {{"score", Icon::Drift, "race.your_score"}, {"target", Icon::Target, "modes.target"}},
        delay);
    panel.root.add<Payout>()._Text_Of_Counted_Money = panel.prize;
    return {panel.root, panel.figures[0], panel.figures[1]};
}

// Each call adds another display to the rules object, so the HUD's label and the time-out panel's
// target have one each.
void showTarget(const Race& race, Text& label) {
    auto& display = race.rules->add<ScreenAbsolute>();
    display._scoreDev = race.map.solo.targetScore;
    display._DEV_Screen = label;
}

/// The solo runs' tasks: the runs started, the streak of wins, and the score in the port.
void addTaskKeepers(const Race& race, finishh& judge, const ScorePanel& win, const ScorePanel& lose) {
    race.rules->add<threetimessolo>();
    auto& streak = race.rules->add<insolocanvas>();
    // The streak hears of a win from the panel being enabled, not from the judge.
    win.root->add<WhenEnabled>().event.bind(streak, &insolocanvas::_Win_Solo);
    if (race.map.name != "port") return;
    // Both results carry the keeper, so in the port a loss brings it up as well as a win.
    for (const ScorePanel& result : {win, lose}) result.root->add<check11portsolo>().huescript = judge;
}

void addJudge(const Race& race) {
    const ScorePanel win = addScorePanel<getmoney>(race, Verdict::Win);
    const ScorePanel lose = addScorePanel<losebutgetmoney>(race, Verdict::Lose);
    auto& judge = race.finished->add<finishh>();
    addTaskKeepers(race, judge, win, lose);
    judge._scoreDev = race.map.solo.targetScore;
    judge._Win = win.root;
    judge._2PLY = win.score;
    judge._2DEV = win.target;
    judge._Lose = lose.root;
    judge._1PLY = lose.score;
    judge._1DEV = lose.target;
}

void addCountdown(const Race& race) {
    const Widget banner = addTimeUpBanner(race.screen);
    banner.add<PhantomLancer>()._other = race.over;
    // The delay gives the time-up banner the screen before the result comes in; the judge's panels
    // use the default of 0.
    const ScorePanel lose = addScorePanel<losebutgetmoney>(race, Verdict::Lose, bannerTime);
    // The judge has no reference to this panel, so the score is read from the store instead.
    lose.score->object().add<Readout>(
        [](const Store& store) { return std::to_string(store.get(keys::driftScore)); });
    showTarget(race, *lose.target);

    const CountdownFace face = addCountdownFace(race.hud);
    Object& clock = race.rules->addChild("Countdown");
    auto& countdown = clock.add<timeer>();
    // The component is left disabled here, and `race.start` is handed it below through `_time`.
    countdown.setEnabled(false);
    countdown.MIN = face.minutes;
    countdown.SEC = face.seconds;
    countdown.setLimit(race.map.solo.timeLimit);
    countdown._final = banner;
    countdown._lose = lose.root;
    race.start->_time = countdown;

    // Whichever comes first, the finish or the time-out, removes the other.
    countdown._dest_win = race.rules;
    race.finished->add<deleteee>().legenda = clock;
}

}  // namespace

void buildSoloRun(Scene& scene, const MapData& map) {
    const int target = soloTarget(map.solo.targetScore, difficultyOf(scene.engine().store()));
    const Race race =
        addRace(scene, map, {mapTitle(map), "modes.solo", kit::Words("race.solo_goal").with(target)});
    showTarget(race, addTargetScore(race.hud));
    addCountdown(race);
    addJudge(race);
    addMapMusic(scene, map.name);
}

}  // namespace cs
