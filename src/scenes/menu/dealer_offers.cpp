/*
 * Builds the widgets that the dealer's screens share: a row of class cards with cars to buy, the
 * countdown and the paid redraw. addDealerCards puts one carshop on the parent and passes it down
 * to the class cards, where three part functions fill in the picture, the facts and the buy button
 * of a car. The holders made for the cars are pushed into the lists that the screen's sets point
 * to, which is how the screen gets hold of them. The countdown and the redraw put their text and
 * their message into the given DealerScreen.
 */
#include "scenes/menu/dealer_offers.h"

#include "garage/catalogue/car_shop.h"
#include "platform/engine.h"
#include "scenes/garage/class_lock.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/messages.h"

namespace cs {

namespace {

constexpr float letterSize = 44;
constexpr float namesHeight = 88;
constexpr float countdownWidth = 64;  ///< Fixed, so that nothing moves while the digits change.
constexpr TextStyle letterStyle{.font = Font::Bold, .size = 28, .color = theme::accentLight, .italic = true};

// An offer's three parts. Each fills `slot` for one car.

void addPicturePart(Widget slot, const CarVariant& car, carshop&) {
    addPicture(slot, car);
}

void addNamePart(Widget slot, const CarVariant& car, carshop&) {
    const Widget names = kit::column(slot).filling().gap(theme::hairGap).aligned(Align::Centre);
    const std::string& name = catalogue(slot.engine())->model(car.model).name;
    kit::label(names, Phrase::verbatim(name), theme::heading).centred().named("dealer-name-" + car.model);
    const Widget facts = kit::row(names).gap(theme::gap).aligned(Align::Centre, Align::Centre);
    kit::note(facts, Icon::Speed, kit::Words("garage.kmh").with(car.settings->_max_speed));
    kit::note(facts, Icon::Drift, Phrase::verbatim(std::to_string(car.settings->_drift_value)));
    const Widget price = kit::row(names).gap(theme::tightGap).aligned(Align::Centre, Align::Centre);
    kit::icon(price, Icon::Cash, theme::money, theme::iconFor(theme::strong));
    // The price is read without a check, so a car that has none must not get this far.
    kit::label(price, Phrase::verbatim(std::to_string(*car.price)), theme::strong).tinted(theme::money);
}

// The button and the owned plate fill the same slot under opposite conditions, so one of them
// shows at a time. The shop is also given the car together with its button.
void addBuyPart(Widget slot, const CarVariant& car, carshop& shop) {
    const Widget buy =
        kit::primaryButton(slot, "dealer-buy-" + car.model, "shop.dealer_buy", Icon::Shop).filling();
    buy.onClick(shop, carshop::purchaseOf(car));
    shop.offers.push_back({car, buy.button()});
    kit::shownWhile(buy, std::not_fn(isOwned(car)));
    kit::shownWhile(addPlate(slot, "dealer-owned-" + car.model, Icon::Check, "garage.owned", theme::money),
                    isOwned(car));
}

using Part = void (*)(Widget, const CarVariant&, carshop&);
// The index here is the part's number: partSlot chooses the size by it, and with three sets it
// chooses the set as well. A new order needs the same change in partSlot and in the screen's sets.
constexpr Part parts[] = {addPicturePart, addNamePart, addBuyPart};

/// Where a part goes on a card.
Widget partSlot(Widget parent, std::size_t part) {
    // The picture takes the height that the two fixed parts leave over.
    const Widget slot = parent.child(fmt::format("part-{}", part));
    switch (part) {
        case 0: return slot.grow();
        case 1: return slot.height(namesHeight);
        default: return slot.height(parent.touchSize());
    }
}

void addClassHeading(Widget card, CarClass carClass) {
    const Widget line = kit::row(card).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    const Widget tile =
        line.child("letter", Placement::sized(Vec2(letterSize)))
            .on({.color = theme::accent.withAlpha(0.16f), .cornerRadius = theme::controlRadius});
    kit::label(tile, Phrase::verbatim(std::string{letterOf(carClass)}), letterStyle).filling().centred();
    kit::label(line, "garage.class", theme::caption);
}

void addClassCard(Widget parent, CarClass carClass, const std::vector<DealerScreen::OfferSet>& sets,
                  carshop& shop) {
    const std::string letter{letterOf(carClass)};
    const Widget card = kit::panel(parent).named("dealer-" + letter).grow().padded(theme::gap);
    card.gap(theme::tightGap);
    addClassHeading(card, carClass);

    const std::vector<CarVariant> cars = dealerCars(*catalogue(card.engine()), carClass);
    // The class's enum value is its position in a set, so a set needs a list for each class, in
    // the order of the enum.
    const std::size_t classIndex = static_cast<std::size_t>(carClass);
    // With three sets, a part has one slot on the card, and the holders of all the class's cars
    // fill that slot together. The name holders, for instance, go to sets[1][classIndex].
    if (sets.size() == std::size(parts)) {
        for (std::size_t part = 0; part < std::size(parts); ++part) {
            const Widget slot = partSlot(card, part);
            for (const CarVariant& car : cars) {
                const Widget holder = slot.child("offer-" + car.model).filling();
                parts[part](holder, car, shop);
                // The cars come in the same order for each part, so the third picture, the third
                // name and the third button belong to the same car.
                sets[part][classIndex]->push_back(holder);
            }
        }
    } else {
        // Otherwise a car's three parts stand in a column of its own, and that whole column is
        // what the list receives. This reads sets[0], so there must be at least one set.
        const Widget slot = card.child("offers").grow();
        for (const CarVariant& car : cars) {
            const Widget holder =
                kit::column(slot).named("offer-" + car.model).filling().gap(theme::tightGap);
            for (std::size_t part = 0; part < std::size(parts); ++part)
                parts[part](partSlot(holder, part), car, shop);
            sets[0][classIndex]->push_back(holder);
        }
    }
    addClassLock(card, carClass);
}

}  // namespace

void addDealerCards(Widget parent, DealerScreen& dealer) {
    // One shop serves all the cards. Its two messages are set before any buy button is tied to it.
    auto& shop = parent.add<carshop>();
    shop._accepted = kit::acceptedMessage("garage.car_bought");
    shop._declined = kit::declinedMessage();

    const std::vector<DealerScreen::OfferSet> sets = dealer.sets();
    const Widget cards = kit::row(parent).grow();
    for (const CarClass carClass : carClasses) addClassCard(cards, carClass, sets, shop);
}

Widget addDealerCountdown(Widget parent, DealerScreen& dealer) {
    const Widget line = kit::row(parent).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(line, Icon::Clock, theme::muted);
    kit::label(line, "shop.dealer_next", theme::caption);
    // The dealer keeps this text and writes the remaining time into it.
    dealer._timeText = kit::value(line, "dealer-countdown", theme::heading).width(countdownWidth).text();
    return line;
}

Widget addDealerRedraw(Widget parent, DealerScreen& dealer) {
    // The message has to be in place before the button can be pressed, since the press goes
    // straight to _buyRefresh.
    dealer._Canvas = kit::declinedMessage();
    const Widget button = kit::button(parent, "dealer-redraw", "shop.dealer_redraw", Icon::Dice);
    const Widget price = kit::row(button).gap(theme::hairGap).aligned(Align::Start, Align::Centre);
    kit::icon(price, Icon::Cash, theme::money, theme::iconFor(theme::strong));
    kit::label(price, Phrase::verbatim(std::to_string(DealerScreen::redrawPrice)), theme::strong)
        .tinted(theme::money);
    return button.onClick(dealer, &DealerScreen::_buyRefresh);
}

}  // namespace cs
