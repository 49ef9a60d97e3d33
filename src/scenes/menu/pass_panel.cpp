/*
 * Lays out the race pass: a header with the level, the stars and the elite state, a scrolling row
 * of rungs with a free and an elite prize for each level, and a column of advertisements.
 * `fillPassPanel` puts the pass component on the board first, and the functions it calls hand that
 * component the texts and objects it is to switch. Those go into lists ordered by level, so the
 * rungs have to be built from level 1 upwards. Watches on the store refresh the pass when stars or
 * the elite pass arrive.
 */
#include "scenes/menu/pass_panel.h"

#include "common/keys.h"
#include "garage/progression/pass_ladder.h"
#include "garage/progression/race_pass.h"
#include "platform/ui/scroll_view.h"
#include "scenes/ads/offers.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/press_lock.h"
#include "scenes/kit/watch.h"

namespace cs {

namespace {

constexpr float offersWidth = 300;  ///< The column of the advertisements that earn stars and the elite pass.
constexpr float rungWidth = 176;
// Together with `rungWidth` this is the step from one rung to the next. `followLevel` counts in
// these steps, so the row of rungs must be laid out with the same two values.
constexpr float rungGap = theme::tightGap;
constexpr float rowNameWidth = 76;
// Shared by the rungs and the column of row names, which keeps the names beside their rows.
constexpr float levelLineHeight = 36;
constexpr TextStyle prizeLetters{.font = Font::Bold, .size = 18, .color = theme::ink};
constexpr Color eliteTint = theme::gold;

const ImageStyle eliteSurface{.color = eliteTint.withAlpha(0.08f),
                              .cornerRadius = theme::controlRadius,
                              .outline = eliteTint.withAlpha(0.45f),
                              .outlineWidth = 1};
/// Dims an elite prize, and shows what it would be, until the elite pass is active.
const ImageStyle cover{.color = theme::night.withAlpha(0.5f),
                       .gradientTo = theme::night.withAlpha(0.8f),
                       .cornerRadius = theme::controlRadius};

// Part of the prizes' widget names, as in "prize-free-3" or "claim-elite-3".
const char* rowName(RacePassLadder::Row row) {
    return row == RacePassLadder::Free ? "free" : "elite";
}

void addLevel(Widget header, MainRacePassScript& pass) {
    const Widget block = kit::column(header).gap(0).aligned(Align::Centre);
    kit::label(block, "pass.level", theme::caption);
    pass._lvl = kit::value(block, "pass-level", theme::title).text();
}

/// Five stars, of which those earned light up, and their number.
void addStars(Widget header, MainRacePassScript& pass) {
    const Widget block = kit::column(header).gap(theme::hairGap).aligned(Align::Centre);
    kit::label(block, "pass.stars", theme::caption);
    const Widget line = kit::row(block).gap(theme::hairGap).aligned(Align::Start, Align::Centre);
    // The stars are appended from left to right, so entry 0 of the pass's list is "star-1-lit".
    // `starsPerLevel` sets both the number of stars and the figure after the slash.
    for (int n = 0; n < MainRacePassScript::starsPerLevel; ++n) {
        const Widget slot =
            line.child(fmt::format("star-{}", n + 1), Placement::sized(Vec2(theme::largeIcon)));
        kit::icon(slot, Icon::Reputation, theme::hairline, theme::largeIcon);
        // The lit star lies over a pale one that stays in place, so switching it off leaves the
        // empty star in view and the line keeps its width.
        const Widget lit = slot.child(fmt::format("star-{}-lit", n + 1)).filling();
        kit::icon(lit, Icon::Reputation, theme::accentLight, theme::largeIcon);
        pass._driftstars.push_back(lit);
    }
    line.child("space", Placement::sized({theme::tightGap, 0}));
    pass._ds = kit::value(line, "pass-stars", theme::heading).text();
    kit::label(line, Phrase::verbatim(fmt::format("/ {}", MainRacePassScript::starsPerLevel)), theme::heading)
        .tinted(theme::muted);
}

// Makes both states and hands them to the component to choose from. It is returned because the
// caller has to refresh it when the elite pass arrives.
ElitePassCheckInfo& addEliteIndicator(Widget header) {
    auto& info = header.add<ElitePassCheckInfo>();
    const Widget on =
        kit::row(header).named("elite-on").gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(on, Icon::Gem, eliteTint, theme::largeIcon);
    kit::label(on, "pass.elite_on", theme::heading).tinted(eliteTint);
    const Widget off =
        kit::row(header).named("elite-off").gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(off, Icon::Lock, theme::muted, theme::largeIcon);
    const Widget words = kit::column(off).gap(0);
    kit::label(words, "pass.elite_off", theme::heading);
    kit::label(words, "pass.elite_how", theme::small);
    info._Enabled = on;
    info._Disabled = off;
    return info;
}

void showCash(Widget card, int cash) {
    const Widget frame = card.child("picture").grow();
    kit::icon(frame.child("icon").filling(), Icon::Cash, theme::money, theme::largeTouchSize * 0.8f);
    // The plus sign marks a gain: a prize of 500 reads "+500".
    kit::value(card, "amount", prizeLetters).tinted(theme::money).centred().showing(fmt::format("+{}", cash));
    kit::label(card, "pass.cash", theme::smallCaption).centred();
}

void showCar(Widget card, const Catalogue& cars, const CarVariant& car) {
    addPicture(card, car);
    // A model's name is shown verbatim, as it stands in the catalogue, while the level's name
    // comes from the texts.
    kit::label(card, Phrase::verbatim(cars.model(car.model).name), prizeLetters).centred();
    Text& level = kit::label(card, levelName(card.engine(), car), theme::smallCaption).centred().text();
    level.color = theme::accentLight;
}

/// Where the prize is claimed: a note of the level that opens it, the claim button once it is open, and the
/// mark of a claimed prize. Returns the object that the pass opens.
Widget addClaim(Widget card, const std::string& name, int level, const RacePassPrize& prize) {
    const Widget slot = card.child("claim").height(card.touchSize());
    // Everything that belongs to an open prize hangs below this object. The pass can then reveal
    // the button and the claimed mark with a single switch.
    const Widget open = slot.child(name).filling().hidden();

    const Widget waiting = slot.child("waiting").filling();
    const Widget note =
        kit::row(waiting).gap(theme::tightGap).aligned(Align::Centre, Align::Centre).filling();
    kit::icon(note, Icon::Lock, theme::muted, theme::iconFor(theme::strong));
    kit::label(note, kit::Words("pass.at_level").with(level), theme::strong).tinted(theme::muted);
    // The note is tied to the opposite of `open`, so the slot shows one or the other. The pass has
    // to switch `open` alone and need not know of the note.
    kit::shownWhile(waiting, [open = Ref<Object>(open)](const Store&) { return !open->activeSelf(); });

    // Car and cash prizes need different components, but the key, the message and the button are
    // common to both. They are set once below, through this pointer to the shared base; one of the
    // two branches always sets it.
    PassPrize* claim = nullptr;
    if (prize.car) {
        auto& item = open.add<ShowPrizeITEM>();
        item.keyPrize = prize.car->ownershipKey;
        claim = &item;
    } else {
        auto& money = open.add<ShowPrizeMONEY>();
        money.i = prize.cash;
        claim = &money;
    }
    // The same key goes to the claimed mark below, so the claim and its mark refer to one record.
    // With different keys, a prize could be claimed without its mark knowing.
    claim->key = prize.claimed;
    claim->_Message = kit::acceptedMessage(prize.car ? "pass.car_received" : "pass.cash_received");

    // A child of `open`, so a claimed mark can be seen only while its level is open.
    const Widget claimed = open.child("claimed-" + name).filling();
    claimed.add<GOTPrize>().key = prize.claimed;
    const Widget mark =
        kit::row(claimed).gap(theme::tightGap).aligned(Align::Centre, Align::Centre).filling();
    kit::icon(mark, Icon::Check, theme::money, theme::iconFor(theme::strong));
    kit::label(mark, "pass.claimed", theme::strong).tinted(theme::money);

    const Widget button =
        kit::lockedByItsPress(kit::primaryButton(open, "claim-" + name, "pass.claim").filling().padded(0));
    claim->prize = button;
    button.onClick(*claim, &PassPrize::_Get_Prize);
    // Added after `_Get_Prize`, this swaps the button for the mark at the press, without reopening
    // the panel. It holds references to the two objects and not to the local widgets.
    button.button().onClick.add(*claim, [button = Ref<Object>(button), mark = Ref<Object>(claimed)] {
        button->setActive(false);
        mark->setActive(true);
    });
    return open;
}

struct Prize {
    Widget card;
    Widget open;  ///< What the pass opens.
};

Prize addPrize(Widget rung, RacePassLadder::Row row, int level, const RacePassLadder& ladder) {
    // Levels count from 1 and the ladder's list from 0, so level 1 reads entry 0. `level` must lie
    // between 1 and the number of levels.
    const RacePassPrize& prize = ladder.levels[level - 1][row];
    const std::string name = fmt::format("{}-{}", rowName(row), level);
    const Widget card = kit::column(rung)
                            .named("prize-" + name)
                            .grow()
                            .on(row == RacePassLadder::Free ? theme::inset : eliteSurface)
                            .padded(theme::tightGap)
                            .gap(theme::hairGap);
    if (prize.car) {
        showCar(card, *ladder.catalogue, *prize.car);
    } else {
        showCash(card, prize.cash);
    }
    return {card, addClaim(card, name, level, prize)};
}

/// The elite row's cover. In place of the claim it says what opens the prize.
Widget addCover(Widget card, int level) {
    const Widget shade = card.child(fmt::format("elite-cover-{}", level)).filling().on(cover);
    // As high as the claim's slot and inset by the card's own padding, so the plate falls on the
    // claim at the foot of the card and hides it.
    const Widget plate =
        shade.child("plate", Placement::across(anchor::bottom, card.touchSize(), Vec2(theme::tightGap)));
    const Widget words = kit::row(plate.on({.color = theme::night, .cornerRadius = theme::controlRadius}))
                             .gap(theme::tightGap)
                             .aligned(Align::Centre, Align::Centre)
                             .filling();
    kit::icon(words, Icon::Lock, eliteTint, theme::iconFor(theme::strong));
    kit::label(words, "pass.elite", theme::caption).tinted(eliteTint);
    return shade;
}

// Appends one entry to each of the pass's four lists: reached marks, free prizes, elite prizes and
// covers. Level 3 thus has index 2 in all of them. Skipping a level or building one twice would
// shift every entry after it.
void addRung(Widget rungs, int level, const RacePassLadder& ladder, MainRacePassScript& pass) {
    const Widget rung =
        kit::column(rungs).named(fmt::format("rung-{}", level)).width(rungWidth).gap(theme::tightGap);
    const Widget line = rung.child("level").height(levelLineHeight);
    const auto pill = [&](std::string name, const ImageStyle& surface, Color tint) {
        const Widget face = line.child(std::move(name)).filling().on(surface);
        kit::value(face.child("number").filling(), "number", theme::strong)
            .tinted(tint)
            .centred()
            .showing(std::to_string(level));
        return face;
    };
    pill("waiting", theme::inset, theme::muted);
    // Both pills fill the same line. The plain one stays, and the hot one starts hidden over it,
    // so the pass has a single object to show for a reached level.
    pass._levels.push_back(pill(fmt::format("level-{}-reached", level), theme::hot, theme::ink).hidden());

    pass._list_of_Free_Prizes.push_back(addPrize(rung, RacePassLadder::Free, level, ladder).open);
    const Prize elite = addPrize(rung, RacePassLadder::Elite, level, ladder);
    pass._list_of_Elite_Prizes.push_back(elite.open);
    // Added to the card after its contents, so that it lies over the picture and the claim.
    pass._list_ELITE_RP.push_back(addCover(elite.card, level));
}

void addRowNames(Widget body) {
    const Widget names = kit::column(body).width(rowNameWidth).gap(theme::tightGap);
    names.child("level").height(levelLineHeight);
    const auto name = [&](Icon icon, const char* words, Color tint) {
        const Widget cell =
            kit::column(names).grow().gap(theme::tightGap).aligned(Align::Centre, Align::Centre);
        kit::icon(cell, icon, tint, theme::largeIcon);
        kit::label(cell, words, theme::caption).tinted(tint).centred();
    };
    name(Icon::Gift, "pass.free", theme::muted);
    name(Icon::Gem, "pass.elite", eliteTint);
}

/// Keeps the level that the player has reached in view.
void followLevel(Widget rungs) {
    auto& scroll = rungs.add<ScrollView>(ScrollView::Horizontal);
    scroll.barColor = theme::hairline;
    rungs.add<Watch>(keys::passLevel).onChange.add(scroll, [&scroll](int level) {
        // The level before it stays in sight at the left.
        const int first = std::clamp(level, 1, MainRacePassScript::prizeLevels) - 2;
        // A rung's index is its level less one, and one less again puts the rung before it at the
        // left edge. Level 5 gives 3, and three steps bring level 4 to the edge. Level 1 gives -1,
        // which is raised to 0, the start of the row. The clamp keeps a stored level of 0, or one
        // beyond the last prize, within the ladder.
        scroll.scrollTo(std::max(first, 0) * (rungWidth + rungGap));
    });
}

}  // namespace

void fillPassPanel(Widget content, Widget, Widget dialogs) {
    const Asset<RacePassLadder> ladder = racePassLadder(content.engine());
    const Widget board = kit::panel(content).grow().padded(theme::gap);
    auto& pass = board.add<MainRacePassScript>();

    const Widget header = kit::row(board).height(board.touchSize()).gap(theme::margin);
    addLevel(header, pass);
    addStars(header, pass);
    kit::spacer(header);
    ElitePassCheckInfo& elite = addEliteIndicator(header);

    const Widget body = kit::row(board).grow().gap(theme::tightGap);
    addRowNames(body);
    const Widget rungs = kit::row(body).named("rungs").grow().gap(rungGap);
    // Runs upwards from 1 to the last level inclusive, as the lists in `pass` rely on that order.
    for (int level = 1; level <= ladder->levels.count(); ++level) addRung(rungs, level, *ladder, pass);
    followLevel(rungs);

    // Stars and the elite pass can come while the pass is open, from its own advertisements.
    board.add<Watch>(keys::driftStars).onChange.bind(pass, &MainRacePassScript::Refresh);
    // Turns the presence of the key into 1 or 0, so the watch reports the pass being gained or
    // lost, whatever value is stored under the key.
    auto& eliteWatch =
        board.add<Watch>([](const Store& store) { return store.has(keys::elitePass) ? 1 : 0; });
    eliteWatch.onChange.bind(pass, &MainRacePassScript::Refresh);
    // The indicator is a component apart from the pass, so it needs a refresh of its own;
    // otherwise the header would keep its old state while the covers change.
    eliteWatch.onChange.bind(elite, &ElitePassCheckInfo::Refresh);

    // Has a fixed width beside the board, which grows into what is left of the row.
    const Widget offers = kit::column(content).width(offersWidth);
    addDriftStarsOffer(offers, dialogs);
    addElitePassOffer(offers, dialogs);
}

}  // namespace cs
