/*
 * Runs a repair shop on a one-second countdown. `Count` schedules itself, and when the time is up
 * it makes two draws for `tick`, which may repair one waiting car and then add one client.
 * Deliveries and slot purchases change the same store in between. The store holds the real
 * numbers; the fields are copies that `refreshTexts` renews through `readStatus`. That method also
 * writes the taken slots and sets `Price`, so it has to run before the free slots are worked out
 * or a repair is priced.
 */
#include "garage/progression/repair_service.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/language.h"
#include "common/wallet.h"
#include "frontend/localisation/phrase.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

/// A new service counts two parts as taken slots before any are delivered. They show nowhere and repair
/// nothing, but the first delivery adds to them.
constexpr StoreKey<int> partsOnTheBooks{keys::spareParts.name, 2};

constexpr int lowParts = 2;  ///< Fewer than a racer's car takes.

// Draws from 0 to 99 for each step of a tick.
constexpr int civicBelow = 36;
// Of the 100 possible draws, 0 to 35 mean a civic car, 36 to 50 a racer's and 51 to 99 none.
constexpr int racerBelow = 51;

/// `a` − `b`, which saturates.
int difference(int a, int b) {
    // Widened first, because the subtraction of two ints could overflow before the clamp.
    const auto exact = std::int64_t{a} - b;
    return static_cast<int>(std::clamp<std::int64_t>(exact, INT_MIN, INT_MAX));
}

void show(const Ref<Text>& text, int number) {
    if (text) text->setNumber(number);
}

void showIfAny(Scene& scene, const Template& message) {
    if (message) scene.instantiate(message);
}

/// What each kind of car asks of the service.
struct Job {
    StoreKey<int> clients;
    int parts;
    int surcharge;  ///< On top of the civic price.
};

constexpr Job civicJob{keys::civicClients, 1, 0};
constexpr Job racerJob{keys::racerClients, 2, MainScriptAutoService::racerSurcharge};

const Job& jobFor(ServiceTick::Car kind) {
    return kind == ServiceTick::Car::Racer ? racerJob : civicJob;
}

ServiceTick::Car carDrawn(int draw) {
    if (draw < civicBelow) return ServiceTick::Car::Civic;
    return draw < racerBelow ? ServiceTick::Car::Racer : ServiceTick::Car::None;
}

}  // namespace

// The price grows with the slots held: with 3, the next costs 3 times `pricePerSlot`. With 0 or
// fewer it costs the same as with 1, never nothing.
int MainScriptAutoService::slotPrice(int slots) {
    return slots <= 0 ? pricePerSlot : std::min(slots, mostSlots) * pricePerSlot;
}

int MainScriptAutoService::freeSlots(const Store& store) {
    return difference(store.get(keys::partSlots), store.get(keys::takenPartSlots));
}

void MainScriptAutoService::onEnable() {
    refreshTexts();
    if (_Put_Details) _Put_Details->interactable = _isDetailsDelivering;
}

// Given "Count", it drops the pending call before starting a new one, so that a single countdown
// runs.
void MainScriptAutoService::Cancel_Invoke(std::string_view method) {
    cancel(method);
    Count();
}

void MainScriptAutoService::Count() {
    // Scheduled first, so that the early return below does not end the countdown.
    after("Count", 1, [this] { Count(); });
    --time;
    const bool due = time <= 0;
    if (due) Counting();
    show(_time, time);
    if (!due) return;
    // Drawn into a variable because C++ leaves open the order in which arguments are evaluated;
    // this way the first draw is the repair's.
    const int repairDraw = random().integer(0, 100);
    tick(repairDraw, random().integer(0, 100));
}

// The repair goes first, so a client who arrives in this tick waits for a later one. The texts are
// renewed before `onTicked`, which therefore finds current fields.
ServiceTick MainScriptAutoService::tick(int repairDraw, int clientDraw) {
    ServiceTick done;
    if (const ServiceTick::Car kind = carDrawn(repairDraw); kind != ServiceTick::Car::None)
        repair(kind, done);
    if (const ServiceTick::Car kind = carDrawn(clientDraw); kind != ServiceTick::Car::None)
        done.newClient = addClient(kind);
    refreshTexts();
    onTicked(done);
    return done;
}

void MainScriptAutoService::repair(ServiceTick::Car kind, ServiceTick& done) {
    const Job& job = jobFor(kind);
    const int parts = store().get(keys::spareParts);
    const int clients = store().get(job.clients);
    if (parts < job.parts || clients < 1) {
        log().info("Not enought details to repair car or not enought clients!");
        // A shortage is reported only when a client is waiting; an empty line is no shortage.
        if (clients >= 1) done.shortOfParts = kind;
        return;
    }
    const int price = Price + job.surcharge;
    store().set(keys::spareParts, parts - job.parts);
    store().set(job.clients, clients - 1);
    Wallet(store()).earn(price);
    store().add(keys::serviceIncome, price);
    done.repaired = kind;
}

// Returns the line that was joined, which may differ from the one asked for. A full racers' line
// turns the client away, so the call repeats at most once.
ServiceTick::Car MainScriptAutoService::addClient(ServiceTick::Car kind) {
    const int waiting = store().get(jobFor(kind).clients);
    if (waiting >= mostClients) {
        // With the civic line full, a newcomer joins the racers' line.
        return kind == ServiceTick::Car::Civic ? addClient(ServiceTick::Car::Racer) : ServiceTick::Car::None;
    }
    store().set(jobFor(kind).clients, waiting + 1);
    return kind;
}

void MainScriptAutoService::_GetDetail_button() {
    available_places_for_details = freeSlots(store());
    show(_available_places_for_details, available_places_for_details);
    if (available_places_for_details <= 0) {
        log().info("Error. Details full");
        onStoreRoomFull();
        return;
    }
    // The upper bound is exclusive, and the one index serves both lists.
    const int spot = random().integer(0, _GetDetails.count());
    _GetDetails[spot]->setActive(true);
    _GetDetails_UI[spot]->setActive(true);
    onSpotLit(spot);
}

void MainScriptAutoService::_Get_Detail_From_Place() {
    // The lit spot is not remembered, so all of them are switched off.
    for (const Ref<Object>& spot : _GetDetails) spot->setActive(false);
    for (const Ref<Object>& marker : _GetDetails_UI) marker->setActive(false);
    if (_GetDetails_UI_Default) _GetDetails_UI_Default->setActive(true);
    _isDetailsDelivering = true;
}

void MainScriptAutoService::_Put_Details_To_Service() {
    if (_GetDetails_UI_Default) _GetDetails_UI_Default->setActive(false);
    _isDetailsDelivering = false;
    if (_Put_Details) _Put_Details->interactable = false;

    const int parts = store().get(partsOnTheBooks);
    const int slots = store().get(keys::partSlots);
    // The sum is widened against overflow and held to the slots: with 5 parts and 6 slots, a
    // delivery of more than one part leaves 6.
    const int stocked = std::int64_t{parts} + partsPerDelivery > slots ? slots : parts + partsPerDelivery;
    store().set(keys::spareParts, stocked);
    store().set(keys::takenPartSlots, stocked);
    refreshTexts();
}

void MainScriptAutoService::_BuyExtraSlot() {
    const int slots = store().get(keys::partSlots);
    if (slots >= mostSlots) {
        log().info("Details slots max!");
        showIfAny(scene(), m_CanvasMax);
    } else if (const int price = slotPrice(slots); !Wallet(store()).spend(price)) {
        log().info("No enought money!");
        showIfAny(scene(), m_Canvas);
    } else {
        showIfAny(scene(), m_CanvasBought);
        store().set(keys::partSlots, slots + 1);
        // Spending is kept as a negative sum, so that `refreshMoney` can add it to the income:
        // 5000 and -3000 give 2000.
        store().add(keys::serviceSpending, -price);
    }
    refreshTexts();
}

void MainScriptAutoService::ShowExtraSlotPrice() {
    const int slots = store().get(keys::partSlots);
    if (_PriceDetailSlot) {
        Resources& texts = engine().resources();
        const Phrase words = slots >= mostSlots
                                 ? phrase(texts, "repair.slots_max")
                                 : phrase(texts, "repair.slot_price").with(std::to_string(slotPrice(slots)));
        _PriceDetailSlot->setText(words.in(languageOf(store())));
    }
    refreshTexts();
}

void MainScriptAutoService::readStatus() {
    civics = store().get(keys::civicClients);
    racers = store().get(keys::racerClients);
    all_clients = saturatingAdd(civics, racers);
    bought_places_for_details = store().get(keys::partSlots);
    zanyato_places_for_details = store().get(partsOnTheBooks);
    // A store without a parts count gives 2 here. Writing the number back keeps the taken slots in
    // step with the parts that repairs have used.
    store().set(keys::takenPartSlots, zanyato_places_for_details);
    Price = civicPrice;
    refreshMoney();

    available_details = store().get(keys::spareParts);
    if (b_Restart) b_Restart->setActive(available_details < lowParts);
}

void MainScriptAutoService::refreshTexts() {
    readStatus();
    show(_all_clients, all_clients);
    show(_civics, civics);
    show(_racers, racers);
    show(_bought_places_for_details, bought_places_for_details);
    available_places_for_details = freeSlots(store());
    show(_available_places_for_details, available_places_for_details);
    show(_available_details, available_details);
    show(_time, time);
}

void MainScriptAutoService::refreshMoney() {
    Profit = store().get(keys::serviceIncome);
    NotProfit = store().get(keys::serviceSpending);
    Morj = saturatingAdd(Profit, NotProfit);
    show(mmm_Profit, Profit);
    show(mmm_NotProfit, NotProfit);
    show(mmm_Morj, Morj);
}

}  // namespace cs
