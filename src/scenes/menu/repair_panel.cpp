/*
 * Builds the repair service's panel as two views in one content widget, the workshop and the yard,
 * and switches between them. The service component sits on the workshop; the builders make widgets
 * and store them in its fields, so that it can reach them directly. Clicks go the other way, bound
 * to the service's methods, while its events lead back to the news and to the switching of views.
 * The yard is built before the workshop is filled, because the workshop's builder hands the yard's
 * spots to the service.
 */
#include "scenes/menu/repair_panel.h"

#include "garage/progression/repair_service.h"
#include "scenes/cars/car_looks.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/repair_gauges.h"
#include "scenes/menu/repair_yard.h"

namespace cs {

namespace {

constexpr float clientsWidth = 372;
constexpr float storeRoomWidth = 420;
constexpr Vec2 carPictureSize{144, 81};
// Twice `carPictureSize` each way, so both are 16:9 and the picture keeps its shape. Change them
// together.
constexpr Size carPicturePixels{288, 162};
constexpr float rackHeight = 96;
constexpr float clockSize = 92;
constexpr Vec2 yardMapSize{176, 100};

/// Shows the workshop whenever the panel opens, and opens the service for business the first time.
class ServiceDoors : public Component {
public:
    Ref<MainScriptAutoService> service;
    Ref<Object> workshop, yard;

private:
    // Runs on each opening, so a panel that was closed from the yard does not open on the yard
    // again.
    void onEnable() override {
        yard->setActive(false);
        workshop->setActive(true);
    }
    void onStart() override { service->Cancel_Invoke("Count"); }
};

// What one client's card shows. `name` also makes the widget's name and the text keys: "civic"
// gives "civic-clients", "repair.civic" and "repair.civic_parts".
struct Client {
    const char* name;
    const char* car;
    int level;
    int pays;
    // The field of the service that receives this card's counter. A pointer to member lets one
    // builder serve both clients.
    Ref<Text> MainScriptAutoService::*count;
};

// Summed from the service's own constants, so a new price or surcharge there reaches the card too.
constexpr int racerPays = MainScriptAutoService::civicPrice + MainScriptAutoService::racerSurcharge;

/// A family saloon, and a coupe with its wing and livery.
constexpr Client clients[] = {
    {"civic", "dovan", 0, MainScriptAutoService::civicPrice, &MainScriptAutoService::_civics},
    {"racer", "tengu", 2, racerPays, &MainScriptAutoService::_racers},
};

Widget addClient(Widget parent, const Client& client, MainScriptAutoService& service) {
    Engine& engine = parent.engine();
    const Widget card = kit::column(parent).named(fmt::format("{}-clients", client.name)).gap(theme::hairGap);
    card.on(theme::inset).padded({theme::gap, theme::tightGap});
    const Widget title = kit::row(card).aligned(Align::Start, Align::Centre);
    kit::label(title, fmt::format("repair.{}", client.name), theme::strong).grow();
    // This reads as service.*(client.count): the new text lands in `_civics` for the civic card
    // and in `_racers` for the racer's.
    service.*client.count = kit::value(title, client.name, theme::title).text();

    const Widget line = kit::row(card).aligned(Align::Start, Align::Centre);
    const Asset<Texture> picture =
        carPicture(engine, *loadCar(engine, client.car, client.level), carPicturePixels);
    line.child("picture", Placement::sized(carPictureSize)).on({.sprite = {picture}});
    const Widget job = kit::column(line).gap(theme::tightGap).grow();
    kit::note(job, Icon::Crate, fmt::format("repair.{}_parts", client.name));
    // Written once here, since the pay is a compile-time constant. The counter above gets no
    // number from this function.
    kit::figure(job, "pays", Icon::Cash, theme::money, theme::strong).text().setNumber(client.pays);
    return card;
}

void addClients(Widget view, MainScriptAutoService& service, ServiceNews& news) {
    const Widget panel = kit::panel(view).width(clientsWidth);
    const Widget header = kit::row(panel);
    kit::heading(header, Icon::People, "repair.clients").grow();
    service._all_clients = kit::value(header, "all-clients").tinted(theme::gold).text();

    // The indices follow the order of `clients`: 0 is the civic and 1 the racer. A further entry
    // in the table gets no card until it is added here.
    news.civicCard = addFlash(addClient(panel, clients[0], service));
    news.racerCard = addFlash(addClient(panel, clients[1], service));
    kit::note(panel, Icon::Info, kit::Words("repair.queue").with(MainScriptAutoService::mostClients));
    kit::spacer(panel);
    kit::label(panel, "repair.takings", theme::caption);

    const Widget table = kit::column(panel).gap(theme::tightGap).on(theme::inset).padded(theme::gap);
    // Comes after the table has its inset surface, since the flash has to lie over it.
    news.takings = addFlash(table);
    service.mmm_Profit = kit::fact(table, "income", Icon::Gain, "repair.income", theme::money).text();
    service.mmm_NotProfit = kit::fact(table, "spending", Icon::Loss, "repair.spending", theme::accent).text();
    service.mmm_Morj = kit::fact(table, "balance", Icon::Cash, "repair.balance", theme::ink).text();
}

/// Returns the button that leads out to the yard.
Widget addWorkshop(Widget view, MainScriptAutoService& service, ServiceNews& news, const Yard& yard) {
    const Widget panel = kit::panel(view).grow();
    kit::heading(panel, Icon::Wrench, "repair.workshop");

    const Widget clock = kit::row(panel).aligned(Align::Start, Align::Centre);
    const Widget dial = clock.child("clock", Placement::sized(Vec2(clockSize)));
    dial.add<TickDial>(service);
    service._time = kit::value(dial, "countdown", theme::title).filling().centred().text();
    const Widget about = kit::column(clock).gap(theme::hairGap).grow();
    kit::label(about, "repair.next_job", theme::caption);
    kit::label(about, "repair.clock_about", theme::small);

    kit::label(panel, "repair.journal", theme::caption);
    addNewsLines(kit::column(panel).grow().gap(theme::tightGap), news);

    const Widget card = kit::card(panel, "yard");
    const Widget line = kit::row(card).aligned(Align::Start, Align::Centre);
    // The map's markers here and the yard's buttons below are two lists with one index: entry 4 of
    // each is the first loading zone. Their order must stay in step.
    service._GetDetails_UI = addYardMap(line, yardMapSize);
    const Widget words = kit::column(line).gap(theme::hairGap).grow();
    kit::label(words, "repair.yard", theme::heading);
    kit::label(words, "repair.yard_hint", theme::small);
    service._GetDetails = yard.spots;
    return card;
}

void addStoreRoom(Widget view, MainScriptAutoService& service) {
    const Widget panel = kit::panel(view).width(storeRoomWidth);
    kit::heading(panel, Icon::Crate, "repair.store_room");
    panel.child("rack").height(rackHeight).add<PartsRack>();

    const Widget counts = kit::row(panel).gap(theme::tightGap);
    // Makes one tile and returns the text of its number, so that the caller can hand it to the
    // service.
    const auto addCount = [counts](std::string name, const char* caption) {
        const Widget tile = kit::column(counts).grow().gap(0).on(theme::inset).padded(theme::tightGap);
        const Ref<Text> value = kit::value(tile, std::move(name), theme::heading).centred().text();
        kit::label(tile, caption, theme::smallCaption).centred();
        return value;
    };
    service._available_details = addCount("parts", "repair.parts");
    service._available_places_for_details = addCount("free-slots", "repair.free_slots");
    service._bought_places_for_details = addCount("slots", "repair.slots");

    const Widget low =
        kit::row(panel).named("parts-low").gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(low, Icon::Warning, theme::accentLight);
    kit::label(low, "repair.parts_low", theme::small).tinted(theme::accentLight).grow();
    // The warning row made above goes into `b_Restart`, whatever that name suggests.
    service.b_Restart = low;
    kit::spacer(panel);

    const Widget parts = kit::column(panel).gap(theme::tightGap);
    service._Get_Details = kit::primaryButton(parts, "get-parts", "repair.get_parts", Icon::Pin)
                               .onClick(service, &MainScriptAutoService::_GetDetail_button)
                               .button();
    // Kept as a widget as well as a button, because the carrying mark is put on it below.
    const Widget deliver = kit::button(parts, "deliver", "repair.deliver", Icon::Crate)
                               .onClick(service, &MainScriptAutoService::_Put_Details_To_Service);
    service._Put_Details = deliver.button();
    service._GetDetails_UI_Default = addCarryingMark(deliver);

    // The price goes under the words, where it has the width of the panel.
    const Widget slot = kit::row(parts).on(theme::raised).height(panel.touchSize());
    slot.padded({theme::wideGap, 0}).aligned(Align::Start, Align::Centre);
    kit::icon(slot, Icon::Plus, theme::ink, theme::iconFor(theme::heading));
    const Widget words = kit::column(slot).gap(0).grow();
    kit::label(words, "repair.buy_slot", theme::heading);
    service._PriceDetailSlot = kit::value(words, "slot-price", theme::small).text();
    kit::clickable(slot, "buy-slot").onClick(service, &MainScriptAutoService::_BuyExtraSlot);
    // The kit's messages are made to be instantiated, as the store-full handler in fillRepairPanel
    // does. These three are handed to the service, and nothing is shown here.
    service.m_Canvas = kit::declinedMessage();
    service.m_CanvasBought = kit::acceptedMessage("repair.slot_bought");
    service.m_CanvasMax = kit::infoMessage("repair.slots_max");
}

}  // namespace

void fillRepairPanel(Widget content, Widget) {
    const Widget workshop = kit::row(content).named("workshop-view").grow();
    const Yard yard = addYard(content);
    // Added before the builders run, since they store widgets in its fields and bind clicks to it.
    // The news has to exist by then too, to receive its flashes and lines.
    auto& service = workshop.add<MainScriptAutoService>();
    auto& news = workshop.add<ServiceNews>();
    service.onTicked.bind(news, &ServiceNews::report);

    addClients(workshop, service, news);
    const Widget toTheYard = addWorkshop(workshop, service, news, yard);
    addStoreRoom(workshop, service);
    // Follows the stored number of slots, so the price is shown again after a change to it.
    workshop.add<Watch>(keys::partSlots).onChange.bind(service, &MainScriptAutoService::ShowExtraSlotPrice);

    // Captures nothing, so the handlers below can hold a copy after this function has returned.
    // They copy the two references as well, and do not depend on the local `yard`.
    const auto showOnly = [](Ref<Object> shown, Ref<Object> hidden) {
        hidden->setActive(false);
        shown->setActive(true);
    };
    const Ref<Object> inside = workshop, outside = yard.view;
    service.onSpotLit.add(service, [=](int) { showOnly(outside, inside); });
    // `service` refers to the component on the workshop, so this capture by reference does not tie
    // the handler to a local of this function.
    service.onStoreRoomFull.add(service, [&service] {
        service.scene().instantiate(kit::infoMessage("repair.store_full", Icon::Warning));
    });
    for (const Ref<Object>& spot : yard.spots) {
        // The spots share one method, and no index goes with the click. The second handler brings
        // the player back inside, so a pickup needs no press of the back button.
        spot->get<Button>()->onClick.bind(service, &MainScriptAutoService::_Get_Detail_From_Place);
        spot->get<Button>()->onClick.add(service, [=] { showOnly(inside, outside); });
    }
    yard.back.button().onClick.add(service, [=] { showOnly(inside, outside); });
    toTheYard.button().onClick.add(service, [=] { showOnly(outside, inside); });

    // Sits on the content and not on the workshop: switching views turns the workshop off and on,
    // and onEnable would then run at each return from the yard. The three references must be set
    // before onEnable and onStart use them.
    auto& doors = content.add<ServiceDoors>();
    doors.service = service;
    doors.workshop = inside;
    doors.yard = outside;
}

}  // namespace cs
