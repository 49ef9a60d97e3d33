#include "scenes/tutorials/tutorial_scenes.h"

#include "driving/races/duel.h"
#include "scenes/race/cue.h"
#include "scenes/race/rival.h"
#include "scenes/tutorials/checklist.h"
#include "scenes/tutorials/classroom.h"
#include "scenes/tutorials/coach.h"

namespace cs {

namespace {

namespace press = kit::bindings;

/// A line of a result panel, and the judge's figure that it shows.
struct JudgedFigure {
    ResultFigure line;
    const int* value;
};

/// Has the panel's `index`th line show `value`, which is `judge`'s, whenever the panel comes up.
void showFigure(const ResultPanel& panel, int index, Component& judge, const int* value) {
    panel.root.add<WhenEnabled>().event.add(
        judge, [label = panel.figures[index], value] { label->setNumber(*value); });
}

/// Gives `judge`, which is on the finish line, its result panels and its restart.
template <class Judge>
void wireJudge(const Classroom& room, Judge& judge, void (Judge::*complete)(), const JudgedFigure& result,
               const JudgedFigure& toBeat) {
    const ResultPanel win = addPassPanel(room, {result.line, toBeat.line}, bannerTime);
    const ResultPanel lose = addFailPanel(room, {result.line, toBeat.line});
    for (const ResultPanel& panel : {win, lose}) {
        showFigure(panel, 0, judge, result.value);
        showFigure(panel, 1, judge, toBeat.value);
    }
    judge._win = win.root;
    judge._lose = lose.root;
    win.root.add<WhenEnabled>().event.bind(judge, complete);

    const PlayerCar& car = room.race.car;
    judge._player = car.object;
    judge._tp = room.race.scene.create("Restart point", car.object->pose());
    room.attempts.onRetry.bind(judge, &Judge::_Tp_Na_AM);
    // Moving the car does not stop it.
    room.attempts.onRetry.add(judge, [body = car.body] { body->placeAt(body->object().pose()); });
}

JudgedFigure playerScore(const FinishLineTutorial& judge) {
    return {{"score", Icon::Drift, "race.your_score"}, &judge._international};
}

/// Every attempt gets a fresh copy of the same rival, on the grid and with no score.
void addGentleRival(const Classroom& room) {
    const Race& race = room.race;
    randomrivalselect& draw = addRival(race);
    // A rival counts down from the moment that it is drawn, so that has to wait for the player.
    for (Component* waiting : std::initializer_list<Component*>{&draw, race.rules->get<EnemyStart>().get()}) {
        waiting->setEnabled(false);
        room.attempts.onBegin.bind(*waiting, &Component::setEnabled, true);
    }
    room.attempts.onRetry.add(draw, [&draw] {
        Object& rival = draw.scene().find<driftEnemy>()->object();
        draw.onSpawned(draw.scene().copy(rival, draw._spawn->pose()));
        rival.destroy();
    });
}

void teachControls(const Classroom& room) {
    auto& judge = room.race.rules->add<Control_Learning>();
    addChecklist(room.race, judge);
    room.attempts.onGo.bind(judge, &Control_Learning::Count);

    const ResultPanel win =
        addPassPanel(room, {{"used", Icon::Controls, "tutorials.controls_used"}}, bannerTime);
    showFigure(win, 0, judge, &judge._count_of_used_buttons);
    judge._finish = win.root;
    win.root.add<WhenEnabled>().event.bind(judge, &Control_Learning::_Finish);
    addBriefing(room,
                {press::throttle, press::brake, press::left, press::right, press::handbrake, press::view});
}

void teachSoloRun(const Classroom& room) {
    addTargetScore(room.race.hud).setNumber(Solo_learning::scoreToBeat + 1);
    addCoach(room.race, Cornering::Drifting);
    auto& judge = room.race.finishLine->add<Solo_learning>();
    wireJudge(room, judge, &Solo_learning::_completed_2nd, playerScore(judge),
              {{"target", Icon::Target, "tutorials.score_to_beat"}, &Solo_learning::scoreToBeat});
    addBriefing(room, {press::throttle, press::handbrake, press::left, press::right});
}

void teachDuel(const Classroom& room) {
    addGentleRival(room);
    addCoach(room.race, Cornering::Drifting);
    auto& judge = room.race.finishLine->add<Rivals_learning>();
    wireJudge(room, judge, &Rivals_learning::_completed_3nd, playerScore(judge),
              {{"rival", Icon::Target, "duel.rival_score"}, &judge._inter});
    addBriefing(room, {press::throttle, press::handbrake});
}

void teachTimeAttack(const Classroom& room) {
    const Race& race = room.race;
    auto& stopwatch = race.rules->add<TimeAttackCounting>();
    stopwatch._txt = addStopwatchFace(race.hud, minutesAndSeconds(TA_learning::_inter)).time;
    // Each attempt starts the ticks afresh, so the last one's must have ended with it: two would count
    // double.
    room.attempts.onGo.bind(stopwatch, &TimeAttackCounting::_ShadowFiend);
    race.finished->add<WhenEnabled>().event.bind(stopwatch, &TimeAttackCounting::_AAAAA);

    addCoach(race, Cornering::Gripping);
    auto& judge = race.finishLine->add<TA_learning>();
    judge._learn = stopwatch;
    wireJudge(room, judge, &TA_learning::_completed_4th,
              {{"time", Icon::Clock, "race.your_time", "race.seconds"}, &judge._international},
              {{"target", Icon::Target, "modes.time_to_beat", "race.seconds"}, &TA_learning::_inter});
    addBriefing(room, {press::throttle, press::brake, press::reset});
}

/// In the order of `lessons`.
constexpr std::array teachers{teachControls, teachSoloRun, teachDuel, teachTimeAttack};
static_assert(teachers.size() == std::size(lessons));

}  // namespace

List<SceneEntry> tutorialScenes() {
    List<SceneEntry> scenes;
    for (std::size_t i = 0; i < teachers.size(); ++i)
        scenes.push_back(
            {lessons[i].scene(), [i](Scene& scene) { teachers[i](addClassroom(scene, lessons[i])); }});
    return scenes;
}

}  // namespace cs
