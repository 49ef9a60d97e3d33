/*
 * Sets up a race that can be run again in the same scene, with a briefing before it and a panel
 * for passing or failing. `Attempts` drives it: the briefing's button calls `begin`, which counts
 * down and then releases the start, and the fail panel's button calls `retry`, which resets the
 * race before beginning again. Lesson rules hook into its three events. `addClassroom` comes
 * first, since the other builders need the race and the attempts it returns.
 */
#include "scenes/tutorials/classroom.h"

#include "frontend/helpers/switches.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/departures.h"

namespace cs {

namespace {

/// Undoes what crossing the finish line did to the race.
void reopen(const Race& race) {
    for (const Ref<Object>& ending : {race.finished, race.finishCamera, race.over}) ending->setActive(false);
    race.hud.root.object().setActive(true);
    race.cameras.views->_ViewFront();
    race.start->_ANIMKA->findChild("race-title")->setActive(true);

    // Points that were carried over would pass a lesson without a better run.
    race.car.controller->_drift_scores = 0;
    // The score is held in three places, the controller, the store and the HUD text, and they are
    // cleared together so that none brings the old points back.
    race.scene.engine().store().set(keys::driftScore, 0);
    race.hud.score->setNumber(0);
}

ResultPanel addPanel(const Classroom& room, Verdict verdict, const std::vector<ResultFigure>& figures,
                     float delay) {
    ResultPanel panel = addResultPanel(room.race.screen, verdict, figures, delay);
    panel.root.add<PhantomLancer>()._other = room.race.over;
    panel.prizeRow.hidden();
    panel.toMenu.onClick(*room.race.toMenu, &changescenee::_Menu);
    return panel;
}

void addRemark(const ResultPanel& panel, std::string name, Icon icon, Color tint, const kit::Words& words) {
    kit::divider(panel.table);
    const Widget line = kit::row(panel.table).named(std::move(name));
    kit::icon(line, icon, tint);
    kit::label(line, words).tinted(tint).grow();
}

}  // namespace

// `onBegin` runs at once, the start's animation object is then shown, and after `startDelay` the
// start is released before `onGo` fires. Listeners of `onGo` can therefore count on `staart`
// having been called.
void Attempts::begin() {
    onBegin();
    start_->_ANIMKA->setActive(true);
    after("go", startDelay, [this] {
        start_->staart();
        onGo();
    });
}

// The reset has to finish before the countdown, because `begin` shows the animation object whose
// title `reopen` has just switched back on.
void Attempts::retry() {
    onRetry();
    begin();
}

Classroom addClassroom(Scene& scene, const Lesson& lesson) {
    const Race race =
        addRace(scene, *loadMap(scene.engine(), schoolMap),
                {lessonNumber(lesson), lesson.words("title"), lesson.words("goal")}, Retries::Free);
    // With the start component disabled and the car out of the player's control, the race waits
    // behind the briefing until `Attempts::begin` is called.
    race.start->setEnabled(false);
    race.car.controller->inControl = false;

    auto& attempts = race.rules->add<Attempts>(race.start);
    // `race` is captured by value, since the local variable is gone by the time a retry happens.
    attempts.onRetry.add(attempts, [race] { reopen(race); });

    // A car that is knocked back over the line must not be judged again.
    race.finished->add<AutoOff>()._obj = race.finishLine;
    // The line was switched off by the last finish, so each new attempt has to switch it on again.
    attempts.onGo.add(attempts, [line = race.finishLine] { line->setActive(true); });
    return {lesson, race, attempts};
}

void addBriefing(const Classroom& room, std::initializer_list<kit::Binding> controls) {
    const auto [root, content] = kit::modal(room.race.screen, "briefing");
    root.object().setActive(true);
    root.add<QuarrelbyNeDota>()._invoker = {room.race.hud.root};
    content.width(theme::sheetWidth);

    const Widget header = kit::row(content);
    kit::badge(header, room.lesson.icon);
    const Widget titles = kit::column(header).gap(0);
    kit::label(titles, lessonNumber(room.lesson), theme::caption);
    kit::label(titles, room.lesson.words("title"), theme::title);
    kit::label(content, room.lesson.words("briefing")).tinted(theme::ink);

    const Widget table = kit::grid(kit::column(content).on(theme::inset).padded(theme::gap), 2);
    for (const kit::Binding& control : controls) kit::bindingLine(table, control);
    kit::heading(content, Icon::Target, room.lesson.words("goal"));

    // The buttons run their handlers in the order added: the modal is hidden first, then the
    // attempt begins. `Attempts` sits on the race's rules, so hiding the modal does not disable
    // the object that runs its countdown.
    auto& visibility = root.add<onoffgenius>();
    visibility._obj = root;
    const Widget buttons = kit::row(content);
    kit::button(buttons, "to-menu", "race.to_menu", Icon::Home)
        .shortcut(Key::Escape)
        .onClick(*room.race.toMenu, &changescenee::_Menu);
    kit::primaryButton(buttons, "begin", "tutorials.begin", Icon::Play)
        .grow()
        .shortcut(Key::Enter)
        .onClick(visibility, &onoffgenius::_Off)
        .onClick(room.attempts, &Attempts::begin);
}

ResultPanel addPassPanel(const Classroom& room, const std::vector<ResultFigure>& figures, float delay) {
    ResultPanel panel = addPanel(room, Verdict::Win, figures, delay);
    Engine& engine = room.race.scene.engine();
    // The note about the prize appears just while the store has no `rewarded` key for this lesson,
    // so a lesson already rewarded does not promise it again.
    if (!engine.store().has(room.lesson.record.rewarded)) {
        addRemark(panel, "reward-note", Icon::Gift, theme::money,
                  kit::Words("tutorials.reward_waits").with(Practice_reward::prize));
    }

    panel.retry.hidden();
    // The address arithmetic needs `room.lesson` to refer to an element of `lessons`, not to a
    // copy. From "controls" at index 0 it reaches "solo"; from "time" at index 3 it reaches the
    // end, and the menu becomes the way on.
    if (const Lesson* next = &room.lesson + 1; next != std::end(lessons)) {
        const Widget button =
            kit::primaryButton(*panel.retry.object().parent(), "next", "tutorials.next", Icon::Play);
        leadForFree(button.grow().shortcut(Key::Enter), engine.scenes().indexOf(next->scene()),
                    room.race.loadingScreen);
    } else {
        makeMenuTheWayOn(panel);
    }
    return panel;
}

ResultPanel addFailPanel(const Classroom& room, const std::vector<ResultFigure>& figures) {
    ResultPanel panel = addPanel(room, Verdict::Lose, figures, bannerTime);
    addRemark(panel, "advice", Icon::Info, theme::ink, room.lesson.words("advice"));

    auto& visibility = panel.root.add<onoffgenius>();
    visibility._obj = panel.root;
    // The panel is hidden before the retry resets the race and starts the next countdown.
    panel.retry.onClick(visibility, &onoffgenius::_Off).onClick(room.attempts, &Attempts::retry);
    return panel;
}

}  // namespace cs
