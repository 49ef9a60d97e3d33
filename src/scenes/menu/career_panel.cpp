/*
 * Builds the career page out of one row of statistics and one card for each entry of the `cards`
 * table. A single CheckAll on the card row serves all the cards: the table holds pointers to its
 * members, through which addState stores each card's button and mark and binds its claim method.
 * Progress, claim buttons and the hint on the opener follow the Store through predicates. The
 * components therefore have to exist before the widgets that are wired to them.
 */
#include "scenes/menu/career_panel.h"

#include "common/keys.h"
#include "garage/catalogue/catalogue.h"
#include "garage/progression/achievements.h"
#include "scenes/cars/car_looks.h"
#include "scenes/kit/hint.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/meter.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"

namespace cs {

namespace {

constexpr Vec2 pictureSize{192, 108};
// Twice pictureSize each way (192 × 2 = 384, 108 × 2 = 216). Change the two together, or the
// picture no longer has the shape of its frame.
constexpr Size picturePixels{384, 216};
constexpr float goalHeight = 48;  ///< Two lines.

void showCash(Widget frame, const Achievement& achievement) {
    kit::icon(frame.child("picture", Placement::sized(pictureSize)), Icon::Cash, theme::money,
              theme::largeTouchSize);
    kit::value(frame, "prize").tinted(theme::money).centred().showing(std::to_string(achievement.cashPrize));
}

void showItem(Widget frame, const Asset<Texture>& picture, const kit::Words& name) {
    frame.child("picture", Placement::sized(pictureSize)).on({.sprite = {picture}});
    kit::label(frame, name, theme::heading).centred();
}

// The car is looked up in the catalogue by key and then loaded by the model's id, so the picture
// and the name come from the same entry. The name goes in verbatim because it is not a key into
// the translated words.
void showPickup(Widget frame, const Achievement&) {
    Engine& engine = frame.engine();
    const Asset<Catalogue> cars = catalogue(engine);
    const CatalogueModel& pickup = cars->model("mesa");
    showItem(frame, carPicture(engine, *loadCar(engine, pickup.id, 0), picturePixels),
             Phrase::verbatim(pickup.name));
}

void showWheels(Widget frame, const Achievement&) {
    showItem(frame, wheelPicture(frame.engine(), "sport2", picturePixels), "career.wheels");
}

// Ties an achievement to its members of CheckAll. `name` is part of widget names and word keys
// alike: "rich" gives "achievement-rich", "claim-rich", "career.rich" and "career.rich_goal". The
// members of different prizes have the same types, so a row that mixes them up still compiles.
struct Card {
    const char* name;
    const Achievement& achievement;
    void (*showPrize)(Widget frame, const Achievement&);
    void (CheckAll::*claim)();
    Ref<Button> CheckAll::*button;
    Ref<Object> CheckAll::*mark;
};

// From the first that a player is likely to reach.
constexpr Card cards[] = {
    {"rich", achievements::rich, showCash, &CheckAll::_Get4_Prize_Ach_Rich, &CheckAll::_b_rich,
     &CheckAll::_ON_rich},
    {"profi", achievements::profi, showPickup, &CheckAll::_Get5_Prize_Ach_Profi, &CheckAll::_b_profi,
     &CheckAll::_ON_profi},
    {"champion", achievements::champion, showCash, &CheckAll::_Get1_Prize_Ach_Champion, &CheckAll::_b_champ,
     &CheckAll::_ON_champ},
    {"legend", achievements::legend, showCash, &CheckAll::_Get2_Prize_Ach_Legend, &CheckAll::_b_legend,
     &CheckAll::_ON_legend},
    {"elite", achievements::elite, showWheels, &CheckAll::_Get3_Prize_Ach_Elite, &CheckAll::_b_elite,
     &CheckAll::_ON_elite},
};

// Returns the text of the value, still without content here, so that the caller can hand it to the
// component that fills it.
Text& addStatistic(Widget parent, const std::string& name, Icon icon, Color tint) {
    const Widget cell = kit::row(parent).grow().on(theme::panel).padded({theme::wideGap, theme::gap});
    kit::icon(cell, icon, tint, theme::largeIcon);
    kit::label(cell, "career." + name, theme::caption).grow();
    return kit::value(cell, name, theme::title).text();
}

void addStatistics(Widget line) {
    auto& statistics = line.add<winrating>();
    statistics.WIN = addStatistic(line, "wins", Icon::Trophy, theme::gold);
    statistics.LOSE = addStatistic(line, "losses", Icon::Finish, theme::accent);
    statistics.MIDDLE = addStatistic(line, "ratio", Icon::Career, theme::fuel);
}

// The text and the meter take the same progress and goal, so they cannot disagree: 3 of 12 reads
// "3 / 12". The lambdas keep a reference to the achievement, which must outlive the widgets.
Widget addProgress(Widget parent, const Achievement& achievement) {
    const Widget progress = kit::column(parent).gap(theme::tightGap).aligned(Align::Centre);
    kit::value(progress, "progress", theme::strong)
        .centred()
        .add<Readout>([&achievement](const Store& store) {
            return fmt::format("{} / {}", achievement.progress(store), achievement.goal);
        });
    kit::meter(progress, theme::accentLight, [&achievement](const Store& store) {
        return fraction(0, achievement.goal, achievement.progress(store));
    });
    return progress;
}

/// One of three: the way still to go, the claim button, or the mark of a claimed prize.
void addState(Widget slot, const Card& card, CheckAll& claims) {
    const Achievement& achievement = card.achievement;
    // Either key ends the progress view, so it stays away after a claim as well as before it.
    kit::shownWhile(addProgress(slot, achievement), [&achievement](const Store& store) {
        return !store.has(achievement.unlocked) && !store.has(achievement.claimed);
    });

    const Widget claim = kit::primaryButton(slot, fmt::format("claim-{}", card.name), "career.claim");
    claims.*card.button = claim.onClick(claims, card.claim).button();
    // A second listener beside the claim method: it brings up the message that the prize was
    // received.
    claim.button().onClick.add(
        claims, [&claims] { claims.scene().instantiate(kit::acceptedMessage("career.received")); });
    kit::shownWhile(claim, [&achievement](const Store& store) { return achievement.claimable(store); });

    // Unlike the other two states, the mark has no predicate here. It starts hidden, and CheckAll
    // gets the reference to it.
    const Widget mark =
        kit::row(slot).named(fmt::format("claimed-{}", card.name)).gap(theme::tightGap).hidden();
    kit::icon(mark.aligned(Align::Centre), Icon::Check, theme::money);
    kit::label(mark, "career.claimed", theme::strong).tinted(theme::money);
    claims.*card.mark = mark;
}

void addCard(Widget parent, const Card& card, CheckAll& claims) {
    const std::string words = fmt::format("career.{}", card.name);
    const Widget panel =
        kit::panel(parent).named(fmt::format("achievement-{}", card.name)).padded(theme::gap);
    kit::label(panel.grow().gap(theme::tightGap), words, theme::heading).centred();
    // The fixed height keeps the prize frames of all cards level, whether a goal takes one line or
    // two.
    kit::label(panel, kit::Words(words + "_goal").with(card.achievement.goal)).centred().height(goalHeight);

    const Widget frame =
        kit::column(panel).grow().on(theme::inset).gap(theme::tightGap).aligned(Align::Centre);
    kit::label(frame, "career.prize", theme::caption).centred();
    card.showPrize(frame, card.achievement);
    // The slot has the height of a touch target from the start, so the card keeps its layout when
    // one state gives way to another.
    addState(panel.child("state").height(panel.touchSize()), card, claims);
}

}  // namespace

void fillCareerPanel(Widget content, Widget opener) {
    // On the main page, which is always on: what has been reached is unlocked as the menu starts.
    opener.add<CheckForPrizes>();
    // One claimable prize is enough for the hint. It goes through the same table as the cards, so
    // a new row is covered without a change here.
    kit::prizeHint(opener, "prize-waiting", [](const Store& store) {
        return std::ranges::any_of(cards,
                                   [&](const Card& card) { return card.achievement.claimable(store); });
    });

    const Widget page = kit::column(content).grow();
    addStatistics(kit::row(page));
    const Widget line = kit::row(page).grow();
    auto& claims = line.add<CheckAll>();
    for (const Card& card : cards) addCard(line, card, claims);
}

}  // namespace cs
