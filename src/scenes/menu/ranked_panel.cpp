/*
 * Builds the ranked panel: the player's standing, the ladder of ranks, the terms of a race, and
 * the two dialogs that lead into one. What depends on the rating is given as conditions and
 * readouts over the Store. Titles, progress and ladder highlights are built for each rank, and a
 * condition shows the one that fits. The find button and both dialogs work on a single randomMap
 * component, which is created on `dialogs` and receives the scenes, pictures and panels that it
 * needs.
 */
#include "scenes/menu/ranked_panel.h"

#include "common/keys.h"
#include "driving/races/stakes.h"
#include "frontend/helpers/switches.h"
#include "garage/progression/payouts.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/meter.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/menu/rank_badge.h"
#include "scenes/menu/rival_choice.h"

namespace cs {

namespace {

constexpr float entryWidth = 400;
constexpr float ownBadgeSize = 250;
constexpr float ladderBadgeSize = 84;
constexpr float versusBadgeSize = 140;

Rank rankIn(const Store& store) {
    return rankOf(store.get(keys::rating));
}

// The award less the stake: with an award of 40 and a stake of 15, the gain is 25.
int gainIn(const Store& store) {
    const RankedTier& tier = rankedTier(store.get(keys::rating));
    return tier.award - tier.stake;
}

// A rating has a single rank, so widgets built one per rank and shown by this condition take each
// other's place.
kit::Condition hasRank(Rank rank) {
    return [rank](const Store& store) { return rankIn(store) == rank; };
}

/// How far it is from that rank to the next.
Widget addProgress(Widget parent, Rank rank) {
    const Widget progress = kit::column(parent).gap(theme::tightGap);
    // Elite is the last rank. Without this early return, the lookup of the next one would run past
    // the end of `ranks`.
    if (rank == Rank::Elite) {
        kit::label(progress, "ranks.at_the_top");
        return progress;
    }
    const Rank next = ranks[static_cast<int>(rank) + 1];
    // Measured from this rank's own threshold and not from zero, so the bar begins anew with each
    // rank.
    kit::meter(progress, rankColor(rank), [=](const Store& store) {
        return fraction(thresholdOf(rank), thresholdOf(next), store.get(keys::rating));
    });
    kit::fact(progress, "to-next-rank", Icon::Up, "ranks.to_next").add<Readout>([next](const Store& store) {
        // A negative rating counts as 0, so the figure never exceeds the next threshold. With that
        // threshold at 500 and a rating of -20, it shows 500 and not 520.
        return std::to_string(thresholdOf(next) - std::max(store.get(keys::rating), 0));
    });
    return progress;
}

void addStanding(Widget parent) {
    const Widget standing = kit::row(parent).grow().gap(theme::margin).padded({theme::gap, 0});
    rateMenu& display = addRatingDisplay(standing, ownBadgeSize);
    const Widget words = kit::column(standing).grow().gap(theme::tightGap).aligned(Align::Centre);
    kit::label(words, "ranks.yours", theme::caption);
    // The titles share one name and one place. The condition leaves only the current rank's title
    // visible.
    for (const Rank rank : ranks) {
        const Widget title = kit::label(words, rankTitle(rank), theme::title).named("rank-name");
        kit::shownWhile(title.tinted(rankColor(rank)), hasRank(rank));
    }
    // The display was made before this text, because the badge stands first in the row, so it gets
    // the text only now.
    display.RATE = kit::value(words, "own-rating", theme::display).text();
    display.RATE->align = anchor::left;
    // Added after the rating, so that the progress stands below it in the column.
    for (const Rank rank : ranks) kit::shownWhile(addProgress(words, rank), hasRank(rank));
}

void addLadder(Widget parent) {
    // As many columns as there are ranks, which puts the whole ladder on one line.
    const Widget ladder = kit::grid(parent, std::ssize(ranks), 0).on(theme::inset);
    for (const Rank rank : ranks) {
        const Widget rung = kit::column(ladder).padded({0, theme::gap}).gap(theme::hairGap);
        // Goes in ahead of the badge and the texts, so that the highlight lies behind them.
        const Widget current = rung.child("current").filling();
        kit::shownWhile(current.on({.color = rankColor(rank).withAlpha(0.14f),
                                    .cornerRadius = theme::controlRadius,
                                    .outline = rankColor(rank)}),
                        hasRank(rank));
        // Renamed, so that the ladder's badges are not confused with those of the rating display,
        // which keep names such as badge-racer.
        addRankBadge(rung, rank, ladderBadgeSize).named("rung");
        kit::label(rung, rankTitle(rank), theme::small).tinted(theme::ink).centred();
        kit::value(rung, "threshold", theme::caption).centred().showing(std::to_string(thresholdOf(rank)));
    }
}

// Used both on the panel and in the accept dialog, so the names of these lines occur twice in the
// scene.
void addTerms(Widget parent) {
    const Widget table = kit::column(parent).on(theme::inset).padded(theme::gap).gap(theme::tightGap);
    kit::fact(table, "ranked-gain", Icon::Gain, "ranks.gain", theme::money)
        .add<Readout>([](const Store& store) { return fmt::format("+{}", gainIn(store)); });
    kit::fact(table, "ranked-stake", Icon::Loss, "ranks.stake", theme::accent)
        .add<Readout>(
            [](const Store& store) { return fmt::format("−{}", rankedTier(store.get(keys::rating)).stake); });
    // A win is paid at the rating that it leads to.
    kit::fact(table, "ranked-prize", Icon::Cash, "modes.prize", theme::money)
        .add<Readout>([](const Store& store) {
            // At a rating of 480 with a gain of 25, the payout is looked up for 505. The
            // saturating sum keeps a rating near the limit of int from overflowing.
            return std::to_string(winPayout(saturatingAdd(store.get(keys::rating), gainIn(store))));
        });
    addRivalClassFact(table);
    kit::fact(table, "fare", Icon::Fuel, "fuel.title", theme::fuel).showing("−1");
}

// The dialog's root and its accept button are both stored in `entry`, so this has to run before
// anything that reads them.
void addAcceptDialog(Widget dialogs, randomMap& entry) {
    const auto [root, content] = kit::modal(dialogs, "ranked-offer");
    kit::label(content, "ranks.offer", theme::title);
    kit::label(content, "ranks.offer_about");
    addTerms(content);

    entry._accept_panel = root;
    const Widget buttons = kit::row(content);
    // Cancel is tied to the dialog's root alone, and the entry is not told of it.
    closing(root, kit::button(buttons, "ranked-cancel", "menu.cancel"));
    entry._accept_button = kit::primaryButton(buttons, "ranked-accept", "ranks.accept", Icon::Play)
                               .grow()
                               .shortcut(Key::Enter)
                               .onClick(entry, &randomMap::_EnteringTheRace)
                               .button();
}

/// The two drivers face to face, while the map is drawn. There is no way back from here.
void addDraw(Widget dialogs, randomMap& entry) {
    const auto [root, content] = kit::modal(dialogs, "rival-found");
    root.add<AutoOff>()._obj = entry._accept_panel;
    entry._accept_second_player = root;
    kit::label(content, "ranks.found", theme::title).centred();

    const Widget versus = kit::row(content).aligned(Align::Centre).gap(theme::margin);
    const Widget you = kit::column(versus).gap(0).entering(theme::fromLeft);
    rateMenu& display = addRatingDisplay(you, versusBadgeSize);
    display.RATE = kit::value(you, "your-rating").centred().text();
    kit::label(versus, Phrase::verbatim("VS"), theme::display).tinted(theme::accent);
    // The offset is negated, so the rival comes in from the opposite side.
    const Widget rival = kit::column(versus).gap(0).entering(-theme::fromLeft);
    kit::icon(rival, Icon::Rival, theme::ink, versusBadgeSize);
    kit::label(rival, "ranks.rival", theme::heading).centred();

    kit::note(content, Icon::Dice, "ranks.drawing").aligned(Align::Centre);
}

randomMap& addEntry(Widget dialogs, const Departures& departures) {
    auto& entry = dialogs.add<randomMap>();
    const List<int> scenes = departures.scenesOf("ranked");
    const List<Ref<Object>>& pictures = departures.loadingScreens;
    // Scenes and pictures are paired by position, so both lists must hold at least five entries in
    // the order beach, port, forest, mountain, sakura. A different order would open one map behind
    // the picture of another.
    std::tie(entry._scene_map_beach, entry._map_beach) = std::pair(scenes[0], pictures[0]);
    std::tie(entry._scene_map_port, entry._map_port) = std::pair(scenes[1], pictures[1]);
    std::tie(entry._scene_map_forest, entry._map_forest) = std::pair(scenes[2], pictures[2]);
    std::tie(entry._scene_map_mountain, entry._map_mountain) = std::pair(scenes[3], pictures[3]);
    std::tie(entry._scene_map_sakura, entry._map_sakura) = std::pair(scenes[4], pictures[4]);
    entry._NoFuel = noFuelMessage();
    entry._NoFuelPanel = departures.status.fuelPanel;
    // Has to come before addDraw, which hands entry._accept_panel to its AutoOff. In the other
    // order that reference would not be set yet.
    addAcceptDialog(dialogs, entry);
    addDraw(dialogs, entry);
    return entry;
}

}  // namespace

void fillRankedPanel(Widget content, Widget dialogs, const Departures& departures) {
    const Widget rank = kit::panel(content).grow();
    addStanding(rank);
    addLadder(rank);

    const Widget race = kit::panel(content).width(entryWidth);
    kit::heading(race, Icon::Rival, "ranks.race");
    kit::label(race, "ranks.race_about");
    addTerms(race);
    kit::spacer(race);
    // The entry is an argument here, so the component and both dialogs are built along with the
    // panel and not at the click.
    kit::primaryButton(race, "find-rival", "ranks.find", Icon::Play)
        .onClick(addEntry(dialogs, departures), &randomMap::_Select_Ranked);
}

}  // namespace cs
