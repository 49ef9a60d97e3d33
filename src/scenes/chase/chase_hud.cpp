/*
 * Builds the chase's part of the HUD and ties it to the dispatcher and the health. Data runs both
 * ways: the new labels are stored in those two components, while the level pips and the health
 * meter read the level and the points back from them. The signs start hidden, apart from the goal,
 * and two of them go back to the caller, to be passed on to what switches them. The health must
 * hold its full points before the HUD is built.
 */
#include "scenes/chase/chase_hud.h"

#include "common/tags.h"
#include "driving/police/escape_zone.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/meter.h"
#include "scenes/race/cue.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float boardWidth = 300;
// This is a fixed distance from the top of the HUD and does not follow the board, so a taller
// board needs a larger value.
constexpr float signTop = 196;  ///< Units; just below the board.
constexpr Vec2 pipSize{30, 8};
constexpr float goalTime = 7;  ///< Seconds for which the way out is told at the start.
constexpr float riseTime = 3;  ///< Seconds for which a new pursuit level is told.

using theme::policeBlue;
using theme::policeRed;
constexpr Color escapeGreen = theme::money;

constexpr TextStyle timeDigits = theme::digits(46);

/// Lights one pip for each pursuit level that the chase has reached, and tells of each rise for a while.
class LevelPips : public Component {
public:
    LevelPips(Ref<CentralDispetcher> dispatcher, List<Ref<Image>> pips, Ref<Object> rise, Ref<Text> riseText)
        : dispatcher_(dispatcher), pips_(std::move(pips)), rise_(rise), riseText_(riseText) {}

private:
    void onLateUpdate() override {
        // The dispatcher goes with the drive's rules when the chase ends. The pips then keep their
        // last colours.
        if (!dispatcher_) return;
        const int level = dispatcher_->pursuitLevel;
        // Pip 0 stands for level 1, so level 2 lights pips 0 and 1.
        for (int i = 0; i < pips_.count(); ++i) pips_[i]->color = i < level ? theme::accent : theme::hairline;
        // `shown_` takes the new level in every frame, even when it falls, so a second climb to
        // the same level is told again. From 1 to 2 the exchange returns 1 and the sign appears;
        // from 0 to 1 the second test keeps it quiet, as the first level is no rise.
        if (level > std::exchange(shown_, level) && shown_ > 1) {
            riseText_->setText(phrase(engine().resources(), "police.level_up")
                                   .with(std::to_string(level))
                                   .in(languageOf(store())));
            rise_->setActive(true);
            // A rise while the sign is still up drops the earlier timer. With rises at 0 and 2
            // seconds the sign goes at 5, not at 3.
            cancel("hide");
            after("hide", riseTime, [this] { rise_->setActive(false); });
        }
    }

    Ref<CentralDispetcher> dispatcher_;
    List<Ref<Image>> pips_;
    Ref<Object> rise_;
    Ref<Text> riseText_;
    int shown_ = 1;
};

/// Counts down the seconds for which the player still has to lie low, from each time it is switched on.
class HidingCountdown : public Component {
public:
    explicit HidingCountdown(Ref<Text> seconds) : seconds_(seconds) {}

private:
    void onEnable() override {
        // The count starts from the full time whenever the sign comes on, so a wait that was
        // broken off is not resumed. From 5 it reads 4 after one tick and 0 after five, and the
        // `max` holds it there if the sign stays longer.
        left_ = EscapingZoneCollision::waitingTime;
        show();
        every("tick", 1, 1, [this] {
            left_ = std::max(left_ - 1, 0);
            show();
        });
    }
    // No tick of this wait may run on into the next, or the count would drop too fast.
    void onDisable() override { cancel("tick"); }
    void show() { seconds_->setText(std::to_string(left_)); }

    Ref<Text> seconds_;
    int left_ = 0;
};

List<Ref<Image>> addLevel(Widget board, const CentralDispetcher& dispatcher) {
    const Widget line = kit::row(board).gap(theme::tightGap);
    kit::label(line, "police.pursuit", theme::caption).grow();
    const Widget pips = kit::row(line).named("pursuit-level").gap(theme::hairGap * 2);
    List<Ref<Image>> lit;
    // Levels count from 1 and the last is included, so the list holds `MaxPursuitLevel` pips, with
    // the pip for a level at the index one below it. `LevelPips` relies on that order.
    for (int level = 1; level <= dispatcher.MaxPursuitLevel; ++level) {
        const Widget pip = pips.child(fmt::format("level-{}", level), Placement::sized(pipSize));
        pip.on({.color = theme::hairline, .cornerRadius = pipSize.y});
        lit.emplace_back(pip.object().get<Image>());
    }
    return lit;
}

RichText& addTime(Widget board) {
    const Widget holder = board.child("pursuit-time");
    auto& time = holder.add<RichText>("00:00", timeDigits);
    time.align = anchor::centre;
    return time;
}

/// A count with an icon before it and a few words under it.
Text& addCount(Widget line, std::string name, Icon icon, Color tint, const kit::Words& words) {
    const Widget cell = kit::column(line).gap(0).grow();
    Text& count = kit::figure(cell, std::move(name), icon, tint, theme::heading).text();
    // This stands until the dispatcher writes a count of its own.
    count.setText("0");
    kit::label(cell, words, theme::smallCaption);
    return count;
}

void addHealth(Widget slot, HealthContainer& health) {
    const Widget root = board(slot, "health");
    const Widget line = kit::row(root).gap(theme::tightGap);
    kit::label(line, "police.health", theme::caption).grow();
    health._myDream = kit::figure(line, "health-points", Icon::Heart, policeRed, theme::heading).text();
    // The points held at this moment count as full, which is why `addPursuit` has to set them
    // before the HUD is made. The loader accepts no less than 1, so the division below has a
    // divisor.
    const int full = health.i;
    // The meter holds a reference that it tests, as the health is destroyed with the rules while
    // the HUD may still be drawn; the bar is then empty. The casts keep the fraction: 25 points of
    // 100 give 0.25, where whole numbers would give 0.
    kit::meter(root, policeRed, [health = Ref(health), full](const Store&) {
        return health ? static_cast<float>(health->i) / static_cast<float>(full) : 0.0f;
    });
}

/// One of the signs that stand one under the other below the board.
Widget sign(Widget signs, std::string name, Color tint) {
    const Widget widget = kit::row(signs).named(std::move(name)).gap(theme::tightGap).hidden();
    widget.on({.color = theme::night.withAlpha(0.8f), .cornerRadius = theme::controlRadius, .outline = tint})
        .padded({theme::wideGap, theme::tightGap});
    return widget;
}

}  // namespace

ChaseSigns addChaseHud(const Drive& drive, CentralDispetcher& dispatcher, HealthContainer& health) {
    drive.hud.scoreBoard.hidden();
    const Widget chase =
        board(drive.hud.root, "chase-board").width(boardWidth).at(anchor::top, theme::hudMargin);
    // The pips are made here for their place on the board, but wait for their component until the
    // sign that it shows exists.
    List<Ref<Image>> pips = addLevel(chase, dispatcher);
    dispatcher.Time = addTime(chase);
    const Widget counts = kit::row(chase).gap(theme::gap);
    dispatcher.usingCopsForChase = addCount(counts, "chasing", Icon::Police, policeBlue, "police.chasing");
    dispatcher.Scores = addCount(counts, "heat", Icon::Gain, theme::gold, "police.heat");
    addHealth(drive.hud.clockSlot, health);

    const Widget signs =
        kit::column(drive.hud.root).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    signs.at(anchor::top, signTop);
    const Widget goal = sign(signs, "chase-goal", theme::accentLight);
    // `sign` hides what it makes. This one has to be seen from the start, and its cue puts it
    // away.
    goal.object().setActive(true);
    goal.add<Cue>(goalTime, [goal = Ref<Object>(goal)] { goal->setActive(false); });
    kit::icon(goal, Icon::Police, theme::accentLight);
    kit::label(goal, "police.goal", theme::strong);

    const Widget rise = sign(signs, "level-up", theme::accent);
    kit::icon(rise, Icon::Police, theme::accent);
    // The component sits on the board and not on the sign, so it goes on watching the level while
    // the sign is hidden.
    chase.add<LevelPips>(dispatcher, std::move(pips), rise,
                         kit::value(rise, "level-up-text", theme::strong).tinted(theme::accentLight).text());

    const Widget escaping = sign(signs, "escaping", escapeGreen);
    kit::icon(escaping, Icon::Route, escapeGreen);
    kit::label(escaping, "police.escaping", theme::strong).tinted(escapeGreen);

    const Widget hiding = sign(signs, "lying-low", escapeGreen);
    kit::icon(hiding, Icon::Clock, escapeGreen);
    kit::label(hiding, "police.lying_low", theme::strong);
    // This one sits on the sign itself, so showing the sign is all it takes to start the count.
    hiding.add<HidingCountdown>(
        kit::value(hiding, "lying-low-seconds", theme::heading).tinted(escapeGreen).text());
    return {signs, escaping, hiding};
}

void addPoliceToMinimap(const Drive& drive, const List<Ref<Object>>& hideouts) {
    drive.minimap->object().add<CarRadar>(drive.minimap, tags::policeCar, policeRed, policeBlue);
    // These are the rings and not the zones round them: a ring is hidden while the police are
    // near, and its spot on the map goes with it.
    for (const Ref<Object>& hideout : hideouts) drive.minimap->spots.push_back({hideout, escapeGreen});
}

}  // namespace cs
