#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/car_class.h"
#include "common/interval_clock.h"
#include "garage/catalogue/catalogue.h"
#include "platform/scene/object.h"

namespace cs {

/// The cars that the dealer offers in a class: the stock level of each model that the car shop sells.
std::vector<CarVariant> dealerCars(const Catalogue& catalogue, CarClass carClass);

/// One number for each class, in the order of `CarClass`.
using PerClass = std::array<int, std::size(carClasses)>;

/// The dealer's clock. New offers come in once in each interval of play, wherever it runs.
class DealerClock : public IntervalClock {
public:
    static constexpr int defaultInterval = 600;  // s

protected:
    DealerClock();

private:
    void onIntervalOver() final;
    /// What brings the new offers in.
    virtual void restock() {}
};

/// The dealer's clock in a scene where the player drives. It counts, but the offers stay until the menu.
class CarDealerTradeCountInRace : public DealerClock {
    void onStart() override { startCounting(); }
};

/// What the dealer's clocks that draw share: the offer of each class, one of a list of that class.
class Dealer : public DealerClock {
public:
    int _selectedcarD = 0, _selectedcarC = 0, _selectedcarB = 0, _selectedcarA = 0, _selectedcarS = 0;

    PerClass selected() const;

protected:
    /// The stored offers, if each of them is there and within the `lengths` of its class's list. A class
    /// with no list has only the offer 0.
    std::optional<PerClass> storedOffers(const PerClass& lengths) const;
    /// Draws an offer for each class, stores them and remembers them.
    void drawOffers(const PerClass& lengths);
    void select(const PerClass& offers);
};

/// The menu's dealer, which shows nothing: it only knows how many offers each class has.
class MenuInRandom : public Dealer {
public:
    int objectsD = 0, objectsC = 0, objectsB = 0, objectsA = 0, objectsS = 0;

    PerClass counts() const { return {objectsD, objectsC, objectsB, objectsA, objectsS}; }

private:
    void onStart() override;
    void restock() override { drawOffers(counts()); }
};

/// A screen of the dealer's offers: one object for each car of each class, of which the offer is shown. A
/// screen may show its offers in several sets of such objects, which list the same cars in the same order.
class DealerScreen : public Dealer {
public:
    static constexpr int redrawPrice = 1500;

    Ref<Object> _Alert;  ///< The notice of new offers.
    Template _Canvas;    ///< Too little cash for a redraw.

    /// New offers at once, for a price.
    void _buyRefresh();
    /// Dismisses the notice.
    void _Alerted();

    using Offers = List<Ref<Object>>;
    /// A set: one list of offers for each class.
    using OfferSet = std::array<Offers*, std::size(carClasses)>;
    virtual std::vector<OfferSet> sets() = 0;

private:
    void onStart() override;
    void restock() override { drawNewOffers(); }
    /// The length of each class's lists. The shortest set limits them all.
    PerClass lengths();
    /// Not if a list is empty, which it logs.
    bool canDraw();
    void drawNewOffers();
    void show();
};

/// The dealer's screen in the menu, in three sets: pictures, names and prices, and buy buttons.
class NewShopCarDealier : public DealerScreen {
public:
    Offers objectsD, objectsC, objectsB, objectsA, objectsS;
    Offers objectsD_1, objectsC_1, objectsB_1, objectsA_1, objectsS_1;
    Offers objectsD_2, objectsC_2, objectsB_2, objectsA_2, objectsS_2;

    std::vector<OfferSet> sets() override;
};

/// The dealer's screen of the garage, in one set.
class randomShopTrade : public DealerScreen {
public:
    Offers objectsD, objectsC, objectsB, objectsA, objectsS;

    std::vector<OfferSet> sets() override;
};

}  // namespace cs
