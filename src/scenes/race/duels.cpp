#include "common/keys.h"
#include "driving/races/duel.h"
#include "driving/races/stakes.h"
#include "frontend/helpers/switches.h"
#include "garage/progression/payouts.h"
#include "garage/progression/race_tally.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "scenes/kit/readout.h"
#include "scenes/menu/map_card.h"
#include "scenes/race/cue.h"
#include "scenes/race/modes.h"
#include "scenes/race/rival.h"

namespace cs {

namespace {

/// A line that a mode adds to its result panels.
struct ExtraFigure {
    ResultFigure figure;
    Readout::Reading reading;
};

/// What the three kinds of duel share. Its countdowns are all still switched off.
struct Duel {
    Race race;
    Ref<Object> clocks;  ///< The presets' parent.
    TimerPresets presets;
    Ref<WhenEnabled> win;  ///< Comes before the prize is paid.
};

struct ScorePanel {
    Ref<Object> root;
    Ref<Text> player, rival;
};

ScorePanel addScorePanel(const Race& race, Verdict verdict, const std::optional<ExtraFigure>& extra,
                         float delay = 0) {
    std::vector<ResultFigure> figures{{"score", Icon::Drift, "race.your_score"},
                                      {"rival", Icon::Target, "duel.rival_score"}};
    if (extra) figures.push_back(extra->figure);
    const ResultPanel panel = addResult(race, verdict, figures, delay);
    if (extra) panel.figures[2]->object().add<Readout>(extra->reading);

    if (verdict == Verdict::Win) {
        panel.root.add<WhenEnabled>();
        panel.root.add<getmoney>()._Text_Of_Counted_Money = panel.prize;
    } else {
        panel.root.add<losebutgetmoney>()._Text_Of_Counted_Money = panel.prize;
    }
    return {panel.root, panel.figures[0], panel.figures[1]};
}

Object& addSwitchedOff(Object& parent, std::string name) {
    Object& child = parent.addChild(std::move(name));
    child.setActive(false);
    return child;
}

void addJudge(Duel& duel, const std::optional<ExtraFigure>& extra) {
    const Race& race = duel.race;
    const ScorePanel win = addScorePanel(race, Verdict::Win, extra);
    const ScorePanel lose = addScorePanel(race, Verdict::Lose, extra);
    duel.win = win.root->get<WhenEnabled>();

    auto& judge = race.finishLine->add<rivalfinish>();
    judge._finish = race.finished;
    judge._Win = win.root;
    judge._2PLY = win.player;
    judge._2DEV = win.rival;
    judge._Lose = lose.root;
    judge._1PLY = lose.player;
    judge._1DEV = lose.rival;

    // A car that is knocked back over the line must not be judged again.
    judge._Results = addSwitchedOff(*race.rules, "Results");
    judge._Results->add<WhenEnabled>().event.bind(*race.finishLine->get<Collider>(), &Component::destroy);

    // Whichever comes first, the finish or the time-out, removes the other.
    Object& cleanUp = addSwitchedOff(*race.rules, "Clean-up");
    cleanUp.add<InactiveLosingWhenFinished>()._timers = {duel.clocks};
    race.finishLine->add<lolyouaredoyehal>()._results = cleanUp;
}

Ref<Object> addTimeOutPanel(const Race& race, const std::optional<ExtraFigure>& extra) {
    const ScorePanel lose = addScorePanel(race, Verdict::Lose, extra, bannerTime);
    auto& shown = lose.root->add<WhenEnabled>();
    shown.event.add(shown, [lose, &store = shown.store()] {
        lose.player->setNumber(store.get(keys::driftScore));
        lose.rival->setNumber(store.get(keys::rivalScore));
    });
    return lose.root;
}

void addCountdowns(Duel& duel, const std::optional<ExtraFigure>& extra) {
    const Race& race = duel.race;
    const Widget banner = addTimeUpBanner(race.screen);
    banner.add<PhantomLancer>()._other = race.over;
    const Ref<Object> lose = addTimeOutPanel(race, extra);
    const CountdownFace face = addCountdownFace(race.hud);

    duel.clocks = race.rules->addChild("Countdowns");
    for (std::size_t grade = 0; grade < duel.presets.size(); ++grade) {
        duel.presets[grade] = addSwitchedOff(*duel.clocks, "Countdown");
        auto& countdown = duel.presets[grade]->add<timeer>();
        countdown.MIN = face.minutes;
        countdown.SEC = face.seconds;
        countdown.setLimit(race.map.duel.timeLimits[grade]);
        countdown._final = banner;
        countdown._lose = lose;
        countdown._dest_win = race.rules;
    }
    // The face shows the limit before the start, but only once a ranked race has taken its stake.
    race.rules->add<Cue>(0, [presets = duel.presets, &store = race.scene.engine().store()] {
        presets[timerGrade(store.get(keys::rating))]->get<timeer>()->show();
    });
}

Duel addDuel(Scene& scene, const MapData& map, const kit::Words& mode, Retries retries,
             const std::optional<ExtraFigure>& extra = {}) {
    Duel duel{addRace(scene, map, {mapTitle(map), mode, "duel.goal"}, retries)};
    addRival(duel.race);
    addCountdowns(duel, extra);
    addJudge(duel, extra);
    duel.win->event.bind(duel.race.rules->add<ratetherace>(), &ratetherace::_Win);
    return duel;
}

/// The countdown is chosen as the cars set off, and so by the rating that a stake has left.
void chooseCountdownAtStart(const Duel& duel) {
    duel.race.start->setEnabled(false);
    auto& start = duel.race.rules->add<podgotovkarivals>();
    start._ANIMKA = duel.race.start->_ANIMKA;
    start._time = duel.presets;
}

/// The countdown is chosen at once, and waits for the start.
void chooseCountdownNow(const Duel& duel) {
    duel.race.rules->add<complication>()._Timer = duel.presets;
    duel.clocks->setActive(false);
    auto& starter = duel.race.rules->add<PhantomLancer>();
    starter._other = duel.clocks;
    starter.setEnabled(false);
    duel.race.start->_time = starter;
}

/// "150 (+50)". The menu raises a negative rating to 0, so that is what a loss leaves.
ExtraFigure ratingFigure(int before) {
    return {{"rating", Icon::Rating, "duel.rating"}, [before](const Store& store) {
                const int now = std::max(store.get(keys::rating), 0);
                return fmt::format("{} ({:+})", now, now - std::max(before, 0));
            }};
}

}  // namespace

void buildRivalRace(Scene& scene, const MapData& map) {
    chooseCountdownAtStart(addDuel(scene, map, "duel.rival_race", Retries::Allowed));
}

void buildRankedRace(Scene& scene, const MapData& map) {
    const int rating = scene.engine().store().get(keys::rating);
    const Duel duel = addDuel(scene, map, "duel.ranked_race", Retries::None, ratingFigure(rating));
    chooseCountdownAtStart(duel);
    duel.win->event.bind(duel.race.rules->add<rateSystem>(), &rateSystem::_Plus_MMR);
}

void buildChampionshipRace(Scene& scene, const MapData& map) {
    const Duel duel = addDuel(scene, map, "duel.championship", Retries::None);
    chooseCountdownNow(duel);
    duel.win->event.bind(duel.race.rules->add<championateInTheRace>(), &championateInTheRace::won);
}

}  // namespace cs
