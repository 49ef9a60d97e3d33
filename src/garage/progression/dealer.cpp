/*
 * Picks one car offer per class, keeps the picks in the store and shows them. Each dealer that
 * draws first tries storedOffers() at its start and draws only if that fails, so offers carry over
 * between scenes. When an interval ends, DealerClock calls restock(), which the menu and the
 * screens override with their own draw. An offer is a position in a list, not a car, so all
 * dealers that share the stored keys depend on lists in the same order. Arrays of type PerClass
 * tie everything together by class index.
 */
#include "garage/progression/dealer.h"

#include <algorithm>

#include "common/keys.h"
#include "common/wallet.h"
#include "garage/catalogue/car_shop.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

// Must stay in the order of CarClass, since selected() and select() match these fields to PerClass
// by position.
constexpr int Dealer::*selections[] = {&Dealer::_selectedcarD, &Dealer::_selectedcarC, &Dealer::_selectedcarB,
                                       &Dealer::_selectedcarA, &Dealer::_selectedcarS};

}  // namespace

std::vector<CarVariant> dealerCars(const Catalogue& catalogue, CarClass carClass) {
    std::vector<CarVariant> cars;
    for (const CatalogueModel& model : catalogue.models) {
        // Relies on every model having at least one level.
        const CarVariant& stock = model.levels[0];
        if (model.carClass == carClass && stock.price && carshop::purchaseOf(stock)) cars.push_back(stock);
    }
    return cars;
}

DealerClock::DealerClock() : IntervalClock(keys::dealerSeconds, defaultInterval) {}

void DealerClock::onIntervalOver() {
    restock();
    log().info("В магазин завезли новые авто!");
}

PerClass Dealer::selected() const {
    PerClass offers{};
    std::ranges::transform(selections, offers.begin(), [this](int Dealer::*field) { return this->*field; });
    return offers;
}

std::optional<PerClass> Dealer::storedOffers(const PerClass& lengths) const {
    PerClass offers{};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (!store().has(keys::dealerOffers[i].name)) return {};
        offers[i] = store().get(keys::dealerOffers[i]);
        // Lists may have grown shorter since: such an offer is drawn again.
        if (offers[i] < 0 || offers[i] >= std::max(lengths[i], 1)) return {};
    }
    return offers;
}

void Dealer::drawOffers(const PerClass& lengths) {
    PerClass offers{};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i] = random().integer(0, lengths[i]);
        store().set(keys::dealerOffers[i], offers[i]);
    }
    select(offers);
}

void Dealer::select(const PerClass& offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) this->*selections[i] = offers[i];
}

void MenuInRandom::onStart() {
    if (const auto offers = storedOffers(counts())) {
        select(*offers);
    } else {
        drawOffers(counts());
    }
    startCounting();
}

void DealerScreen::onStart() {
    if (const auto offers = storedOffers(lengths())) {
        select(*offers);
        show();
        _Alert->setActive(false);
    } else {
        drawNewOffers();
    }
    startCounting();
}

void DealerScreen::_buyRefresh() {
    if (!Wallet(store()).canAfford(redrawPrice)) {
        scene().instantiate(_Canvas);
        return;
    }
    // Checked before the charge: a redraw that would bring nothing costs nothing.
    if (!canDraw()) return;
    (void)Wallet(store()).spend(redrawPrice);
    restartCount();
    drawNewOffers();
    // drawNewOffers() has just raised the notice; the player who paid for these offers does not
    // need it.
    _Alert->setActive(false);
}

void DealerScreen::_Alerted() {
    _Alert->setActive(false);
}

PerClass DealerScreen::lengths() {
    PerClass lengths{};
    const std::vector<OfferSet> all = sets();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // The shortest set limits them all.
        lengths[i] = all.empty() ? 0 : all[0][i]->count();
        // Sets of 5, 4 and 5 objects for a class give 4, so that a drawn position exists in every
        // set.
        for (const OfferSet& set : all) lengths[i] = std::min(lengths[i], set[i]->count());
    }
    return lengths;
}

bool DealerScreen::canDraw() {
    const PerClass counts = lengths();
    // One empty class blocks the draw for all of them, and the offers before it stay.
    if (std::ranges::find(counts, 0) == counts.end()) return true;
    log().warning("Objects list is empty.");
    return false;
}

void DealerScreen::drawNewOffers() {
    // Checked here as well, because a start and the end of an interval arrive without the check in
    // _buyRefresh().
    if (!canDraw()) return;
    drawOffers(lengths());
    show();
    _Alert->setActive(true);
}

void DealerScreen::show() {
    const PerClass offers = selected();
    for (const OfferSet& set : sets()) {
        for (std::size_t i = 0; i < set.size(); ++i) {
            // Goes by this set's own count, so surplus objects of a longer set are switched off
            // too.
            for (int offer = 0; offer < set[i]->count(); ++offer)
                (*set[i])[offer]->setActive(offer == offers[i]);
        }
    }
}

std::vector<DealerScreen::OfferSet> NewShopCarDealier::sets() {
    // The pointers lead to the component's own lists, and each row must run from D to S to fit the
    // class indices.
    return {{&objectsD, &objectsC, &objectsB, &objectsA, &objectsS},
            {&objectsD_1, &objectsC_1, &objectsB_1, &objectsA_1, &objectsS_1},
            {&objectsD_2, &objectsC_2, &objectsB_2, &objectsA_2, &objectsS_2}};
}

std::vector<DealerScreen::OfferSet> randomShopTrade::sets() {
    return {{&objectsD, &objectsC, &objectsB, &objectsA, &objectsS}};
}

}  // namespace cs
