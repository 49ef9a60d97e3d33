#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace cs {

class Button;
class Text;

/// What one business tick of the repair service did.
struct ServiceTick {
    enum class Car { None, Civic, Racer };

    Car repaired = Car::None;
    Car shortOfParts = Car::None;  ///< A repair came up, and its client waits, but the parts were too few.
    Car newClient = Car::None;
};

/// The repair service that the player runs from the menu. Every ten seconds a tick may repair a waiting
/// client's car for cash and may bring a new client. Spare parts are fetched by hand from a pickup spot that
/// lights up, two at a time, up to the slots of the store room; more slots are bought. All its state lives
/// in the store. A widget, button or message that the scene leaves out is skipped.
class MainScriptAutoService : public Component {
public:
    static constexpr int tickInterval = 10;      // s
    static constexpr int civicPrice = 5000;      ///< A civic car takes one part.
    static constexpr int racerSurcharge = 4500;  ///< On top of that, for a racer's car, which takes two.
    static constexpr int mostClients = 25;       ///< Of each kind.
    static constexpr int partsPerDelivery = 2;
    static constexpr int mostSlots = 15;
    static constexpr int pricePerSlot = 3000;  ///< Times the slots owned.

    Ref<Text> _all_clients, _civics, _racers, _bought_places_for_details, _available_places_for_details,
        _available_details, _time, _PriceDetailSlot;

    // The values last read, as the texts show them.
    int all_clients = 0;
    int civics = 0;
    int racers = 0;
    int bought_places_for_details = 0;
    int zanyato_places_for_details = 0;  ///< Slots taken.
    int available_places_for_details = 0;
    int available_details = 0;
    int time = tickInterval;  ///< Seconds to the next tick.
    int Price = civicPrice;   ///< For a civic car.

    Ref<Button> _Get_Details, _Put_Details;
    Ref<Object> b_Restart;  ///< Shown while parts are low.

    List<Ref<Object>> _GetDetails_UI;    ///< A marker for each pickup spot, by the same index.
    Ref<Object> _GetDetails_UI_Default;  ///< Shown while parts are being carried.
    List<Ref<Object>> _GetDetails;       ///< The pickup spots.

    Template m_Canvas;        ///< Not enough cash.
    Template m_CanvasBought;  ///< A slot was bought.
    Template m_CanvasMax;     ///< Slots are at their most.

    // The takings: income, spending (negative) and their sum.
    Ref<Text> mmm_Profit, mmm_NotProfit, mmm_Morj;
    int Profit = 0;
    int NotProfit = 0;
    int Morj = 0;

    bool _isDetailsDelivering = false;  ///< Parts are being carried.

    Event<int> onSpotLit;     ///< With the spot's index.
    Event<> onStoreRoomFull;  ///< Parts were asked for with no free slot.
    Event<const ServiceTick&> onTicked;

    /// Cancels that named timer, then runs `Count` at once: the scene starts the business clock with "Count".
    void Cancel_Invoke(std::string_view method);
    /// Sets the countdown to a whole interval.
    void Counting() { time = tickInterval; }

    /// Lights a pickup spot at random, if the store room has room.
    void _GetDetail_button();
    /// Picks up the parts at the lit spot.
    void _Get_Detail_From_Place();
    /// Puts the parts carried into the store room.
    void _Put_Details_To_Service();
    void _BuyExtraSlot();
    void ShowExtraSlotPrice();

    /// A business tick with these draws, each from 0 to 99: one for a repair, and one for a new client.
    ServiceTick tick(int repairDraw, int clientDraw);

    /// The next slot's price when `slots` are owned.
    static int slotPrice(int slots);
    /// The slots owned less those taken, as the store holds them now.
    static int freeSlots(const Store& store);

private:
    void onEnable() override;

    void Count();
    void repair(ServiceTick::Car kind, ServiceTick& done);
    ServiceTick::Car addClient(ServiceTick::Car kind);

    void readStatus();
    void refreshTexts();
    void refreshMoney();
};

}  // namespace cs
