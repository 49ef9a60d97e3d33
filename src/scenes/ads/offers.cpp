/*
 * Builds the offers of a reward for an advertisement, and the break that the menu shows. An offer
 * is put together in the same steps: a tile or a line with a watch button, a dialog, and a panel
 * component, which `wireOffer` joins under the name of an advertisement and the words for success.
 * The texts that a panel writes to are then handed to it through its fields. Figures, bars and the
 * conditions for showing or using a button read the store for themselves, so they follow the saved
 * counts without the panel.
 */
#include "scenes/ads/offers.h"

#include "common/fuel_tank.h"
#include "garage/ads/interstitial.h"
#include "garage/ads/reward_panels.h"
#include "platform/engine.h"
#include "scenes/ads/ad_offer.h"
#include "scenes/kit/meter.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/goods.h"

namespace cs {

namespace {

constexpr int underOtherDialogs = 90;  ///< The menu's own dialogs come first, and the break after them.
constexpr float prizeDisc = 150;       ///< On the free rewards, where the tiles are tall.

// Verbatim, because a figure such as "+2" is no key of a translated text.
kit::Words plus(int amount) {
    return Phrase::verbatim(fmt::format("+{}", amount));
}

Scene& sceneOf(Widget widget) {
    return widget.object().scene();
}

/// A count towards a goal, as figures: "2 / 25".
Text& addFigures(Widget parent, const std::string& name, StoreKey<int> key, int goal) {
    const Widget count = kit::value(parent, name, theme::strong);
    count.add<Readout>([=](const Store& store) { return fmt::format("{} / {}", store.get(key), goal); });
    return count.text();
}

// The share of the goal that is reached: a count of 5 towards 25 fills a fifth of the bar.
Widget addBar(Widget parent, StoreKey<int> key, int goal) {
    return kit::meter(parent, theme::accentLight,
                      [=](const Store& store) { return fraction(0, goal, store.get(key)); });
}

/// A count towards a goal, as a bar and as figures. Returns the figure of the count.
Text& addCount(Widget parent, const std::string& name, StoreKey<int> key, int goal) {
    const Widget line = kit::row(parent).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::label(line, "ads.watched", theme::caption).grow();
    Text& count = addFigures(line, name, key, goal);
    addBar(parent, key, goal);
    return count;
}

/// A line that says how the offer stands, in as many lines as it needs.
Widget addState(Widget parent, std::string name, Icon icon, const kit::Words& words) {
    const Widget line = kit::row(parent).named(std::move(name)).gap(theme::tightGap);
    kit::icon(line.aligned(Align::Start, Align::Centre), icon, theme::money);
    kit::label(line, words, theme::small).tinted(theme::ink).grow();
    return line;
}

}  // namespace

void addDriftStarsOffer(Widget parent, Widget dialogs) {
    const Prize prize{Icon::Drift, theme::gold, plus(AddZeroTwoExtraDriftStars::starsPerAd)};
    const OfferTile offer =
        addOfferTile(parent, "drift-stars", prize, "ads.drift_stars", "ads.drift_stars_about");
    // On the screen of the dialogs, which is always on, so that the cooldown runs from the scene's start.
    const AdDialog dialog = addAdDialog(sceneOf(dialogs), "drift-stars", prize);
    // The panel sits on the parent of the dialog's root, not on the tile, so hiding the tile does
    // not stop it.
    auto& panel = dialog.root.object().parent()->add<AddZeroTwoExtraDriftStars>();
    wireOffer(panel, offer.watch, dialog, "drift_stars", "ads.drift_stars_done");

    // Beside the prize, which leaves the tile the height for the clock on a short screen.
    kit::spacer(offer.prize);
    const Widget stars = kit::fact(offer.prize, "drift-stars-held", Icon::Drift, "ads.you_have", theme::gold);
    stars.add<Readout>([](const Store& store) { return std::to_string(store.get(keys::driftStars)); });
    panel._txt = stars.text();

    // The stored seconds count up towards the cooldown, and reaching it exactly is enough. The
    // clock, the ready line and the button share this one test, so the clock and the ready line
    // cannot both be on.
    const auto ready = [](const Store& store) {
        return store.get(keys::driftStarsAdSeconds) >= AddZeroTwoExtraDriftStars::cooldown;
    };
    const Widget clock = kit::row(offer.extra).named("drift-stars-cooldown");
    kit::note(clock, Icon::Clock, "ads.drift_stars_next").grow();
    panel._timeText = kit::value(clock, "drift-stars-clock", theme::strong).text();
    kit::shownWhile(clock, std::not_fn(ready));
    kit::shownWhile(addState(offer.extra, "drift-stars-ready", Icon::Check, "ads.drift_stars_ready"), ready);
    // During the cooldown the button stays in sight but cannot be used, whereas the button of the
    // elite pass is hidden.
    kit::usableWhile(offer.watch, ready);
}

void addElitePassOffer(Widget parent, Widget dialogs) {
    const Prize prize{Icon::Ticket, theme::gold, "ads.elite_prize"};
    const OfferTile offer = addOfferTile(parent, "elite-pass", prize, "ads.elite", "ads.elite_about");
    const AdDialog dialog = addAdDialog(sceneOf(dialogs), "elite-pass", prize);
    // This panel has no clock to keep running, so it lives on its own tile.
    auto& panel = offer.tile.add<ElitePassAdWatch>();
    wireOffer(panel, offer.watch, dialog, "elite_pass", "ads.elite_done");
    // The figures beside the prize and the bar alone below, which leaves the short tile of the race pass the
    // height for its words.
    kit::spacer(offer.prize);
    panel._txt = addFigures(offer.prize, "elite-pass-count", keys::elitePassAds, ElitePassAdWatch::adsNeeded);
    addBar(offer.extra, keys::elitePassAds, ElitePassAdWatch::adsNeeded);

    // The pass counts as active as soon as its key is in the store, whatever the value under it.
    const auto active = [](const Store& store) { return store.has(keys::elitePass); };
    kit::shownWhile(addState(offer.extra, "elite-pass-active", Icon::Check, "ads.elite_active"), active);
    kit::shownWhile(offer.watch, std::not_fn(active));
}

void fillFreeRewardsPage(Widget page, Widget dialogs) {
    Scene& scene = sceneOf(dialogs);
    const Widget column = kit::column(page).filling().gap(theme::tightGap);
    kit::note(column, Icon::Info, "ads.free_about");
    const Widget tiles = kit::row(column).grow();

    // The figure comes from a constant of the panel itself, so a change there reaches the tile and
    // the dialog too.
    const Prize cash{Icon::Cash, theme::money, plus(GetFreeCoins::cashPerAd)};
    const OfferTile free = addOfferTile(tiles, "free-cash", cash, "ads.cash", "ads.cash_about");
    addGoodsPicture(free.room, {.kind = Goods::Kind::Cash}, prizeDisc);
    // Free cash and free reputation share the advertisement name "free_rewards", while the extra
    // cash below has a name of its own.
    wireOffer(free.tile.add<GetFreeCoins>(), free.watch, addAdDialog(scene, "free-cash", cash),
              "free_rewards", "ads.cash_done");

    const Prize bigCash{Icon::Cash, theme::money, plus(GetFreeExtraCoins::payout)};
    const OfferTile extra =
        addOfferTile(tiles, "extra-cash", bigCash, "ads.extra_cash", "ads.extra_cash_about");
    addGoodsPicture(extra.room, {.kind = Goods::Kind::Cash}, prizeDisc);
    // Kept in a variable, because its count can only be set once the figures have been built. This
    // is the one tile on the page that pays after several advertisements, hence the bar.
    auto& extraPanel = extra.tile.add<GetFreeExtraCoins>();
    wireOffer(extraPanel, extra.watch, addAdDialog(scene, "extra-cash", bigCash), "extra_cash",
              "ads.cash_done");
    extraPanel._show_count =
        addCount(extra.extra, "extra-cash-count", keys::extraCashAds, GetFreeExtraCoins::adsPerPayout);

    const Prize reputation{Icon::Reputation, theme::gold, plus(GetFreeReputation::reputationPerAd)};
    const OfferTile fame =
        addOfferTile(tiles, "free-reputation", reputation, "ads.reputation", "ads.reputation_about");
    addGoodsPicture(fame.room, {.kind = Goods::Kind::Reputation}, prizeDisc);
    wireOffer(fame.tile.add<GetFreeReputation>(), fame.watch,
              addAdDialog(scene, "free-reputation", reputation), "free_rewards", "ads.reputation_done");
}

// Needs the championship dialogs to be among the children of `dialogs` already, because the loop
// at the end looks them up by name.
void addInterstitial(Widget dialogs) {
    Scene& scene = sceneOf(dialogs);
    // Comes before the components below are added, so that the ads have their creatives by the
    // time those components exist.
    supplyAdCreatives(scene.engine());
    const Widget screen = kit::screen(scene, "interstitial-screen", underOtherDialogs);
    screen.add<AdInitialize>();
    auto& ad = screen.add<AfterRaceInMenu>();
    ad.interId = adUnit(scene.engine(), "interstitial");
    ad.keyword = scene.engine().settings()["ads"]["interstitial_keyword"].text();

    const auto [root, content] = kit::modal(screen, "interstitial");
    ad._Wait_Please = root;
    addAdHeading(content, "ads.break_title");
    kit::label(content, "ads.break_about");

    // `interstitialAd` can be null, so it is tested before it is asked whether it can show. The
    // store is not read: it is only in the signature that `shownWhile` takes.
    const auto loaded = [ad = Ref(ad)](const Store&) {
        return ad->interstitialAd && ad->interstitialAd->canShowAd();
    };
    // The height is fixed at one touch size, so the buttons below stay where they are when the
    // loading line gives way to the ready line.
    const Widget statuses = kit::column(content).height(content.touchSize());
    kit::shownWhile(addLoadingLine(statuses), std::not_fn(loaded));
    kit::shownWhile(addStatusLine(statuses, Icon::Check, theme::money, "ads.break_ready"), loaded);

    const Widget buttons = kit::row(content);
    // Cancel starts hidden and is handed to the component, as is the root of the modal, so that
    // the component can switch them.
    ad._b_Cancel = closing(root, kit::button(buttons, "interstitial-cancel", "ads.cancel")).hidden();
    const Widget watch = kit::primaryButton(buttons, "interstitial-watch", "ads.watch", Icon::Play).grow();
    // The same click starts the advertisement and dismisses the modal. The button shows only while
    // `loaded` holds, so a click finds an advertisement that can be shown.
    dismissing(root, watch.onClick(ad, &AfterRaceInMenu::ShowInterstitialAd));
    kit::shownWhile(watch, loaded);

    // The end of a championship is a break too.
    for (const char* verdict : {"championship-won", "championship-lost"}) {
        // A verdict that is not found is passed over without an error, and then the end of that
        // championship brings no break.
        if (Object* dialog = dialogs.object().findChild(verdict))
            dialog->add<TriggerAfterRace>()._script = ad;
    }
}

void addFuelOffer(Widget parent, Text& units) {
    const Prize prize{Icon::Fuel, theme::fuel, "ads.fuel_reward"};
    const Widget watch = addOfferLine(parent, "fuel-offer", prize, "ads.fuel_about");
    // The panel goes on the button's parent, so hiding or disabling the button leaves the panel
    // alone.
    auto& panel = watch.object().parent()->add<FuelNotFull>();
    wireOffer(panel, watch, addAdDialog(sceneOf(parent), "fuel", prize), "fuel", "fuel.filled");
    // Both fields point at the one figure that the fuel panel already has, so no second figure is
    // built here.
    panel._txt = panel._txt1 = units;
    // A full tank has no room for the reward, so the button can be used only below capacity.
    kit::usableWhile(watch, [](const Store& store) { return FuelTank::unitsIn(store) < FuelTank::capacity; });
}

void addFreeRoamOffer(Widget parent) {
    const Prize prize{Icon::Cash, theme::money, plus(FullMapFreeCoins::cashPerAd)};
    const Widget watch = addOfferLine(parent, "free-roam-offer", prize, "ads.for_an_ad");
    // Built like the fuel offer, but with no test of the store on its button and no text for the
    // panel to write.
    auto& panel = watch.object().parent()->add<FullMapFreeCoins>();
    wireOffer(panel, watch, addAdDialog(sceneOf(parent), "free-roam", prize), "free_roam_cash",
              "ads.cash_done");
}

void addClassSkip(Widget parent, ClassLock& lock, CarClass carClass) {
    const std::string letter{letterOf(carClass)};
    kit::divider(parent);
    kit::label(parent, "ads.skip", theme::caption).centred();
    // The count on a line of its own, so that a narrow card leaves the button room for its words.
    const Widget line = kit::column(parent).named("skip-" + letter).gap(theme::tightGap);
    line.padded({0, theme::tightGap});
    auto& panel = line.add<SkipCarClassLock>();
    // The panel numbers its classes from one class further up, so a CarClass with the value 1
    // becomes 0. The keys in `classSkipAds` are shifted in the same way. A class with the value 0
    // would give -1, so it must not come here.
    panel.selectedClass = static_cast<SkipCarClassLock::CarClassWord>(static_cast<int>(carClass) - 1);
    // The caller passes the lock by its base type. Each cast gives null unless the lock is of that
    // type, so the field that is set tells the panel which lock it has.
    panel._C_Lock = dynamic_cast<LockCclass*>(&lock);
    panel._B_Lock = dynamic_cast<LockBClass*>(&lock);
    panel._A_Lock = dynamic_cast<LockAClass*>(&lock);
    panel._S_Lock = dynamic_cast<LockSClass*>(&lock);

    const Widget count = kit::row(line).gap(theme::tightGap).aligned(Align::Centre, Align::Centre);
    kit::icon(count, Icon::Video, theme::gold);
    panel._show_count = kit::value(count, "skip-count").text();
    panel._show_need_count = kit::value(count, "skip-needed").text();
    // Another skip panel of the class may have counted an advertisement since.
    const Ref<Text> shown = panel._show_count;
    // The panel is given as the owner of the handler. The text is held by a Ref and tested first,
    // as it may be gone when the count changes.
    line.add<Watch>(keys::classSkipAds[static_cast<int>(carClass) - 1]).onChange.add(panel, [shown](int ads) {
        if (shown) shown->setNumber(ads);
    });
    // Bare of an icon: the count above it has one, and a narrow card needs the room for the words.
    const Widget watch = kit::primaryButton(line, "skip-" + letter + "-watch", "ads.watch_ad");
    const Prize prize{Icon::Lock, theme::gold, kit::Words("ads.skip_prize").with(letter)};
    wireOffer(panel, watch, addAdDialog(sceneOf(parent), "skip-" + letter, prize), "class_skip",
              "ads.skip_done");
}

}  // namespace cs
