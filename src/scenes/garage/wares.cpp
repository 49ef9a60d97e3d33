/*
 * Builds the tiles, notes, plates and buttons through which cars and wheel sets are shown and
 * chosen. The two kinds share templates and helpers, and overloads on the item's type supply what
 * differs. Conditions from isOwned and isChosen go to kit::shownWhile, so what is visible follows
 * the Store. addChoice lays a plate and a button in one slot, then passes the button to
 * addSelector, which attaches the selecting component, hands it the item's keys and has the
 * showroom display the item on a click.
 */
#include "scenes/garage/wares.h"

#include "platform/engine.h"
#include "platform/ui/scroll_view.h"
#include "scenes/cars/car_looks.h"

namespace cs {

namespace {

constexpr float sidePanelWidth = 510;
constexpr float tileHeight = 153;  // Three lines of them fill a page.
constexpr Size carPictureSize{352, 198};
constexpr Size wheelPictureSize{288, 288};
constexpr TextStyle tileLetters{.font = Font::Bold, .size = 18, .color = theme::ink};

// Two widgets, because the frame takes its size from the row or column while the image keeps its
// own proportions inside the frame.
Widget picture(Widget parent, Asset<Texture> texture) {
    const Widget frame = parent.child("picture").grow();
    frame.child("image").filling().on({.sprite = {std::move(texture)}, .keepAspect = true});
    return frame;
}

// Serves both kinds because addPicture is overloaded on the item's type. kit::card has already
// made the result a button, so a caller can give it a click handler straight away.
template <class Item>
Widget tile(Widget parent, std::string name, const Item& item, const kit::Words& title) {
    const Widget card = kit::card(parent, std::move(name)).padded(theme::tightGap).gap(theme::hairGap);
    addPicture(card, item);
    kit::label(card, title, tileLetters);
    return card;
}

// Returns the concrete type so that addSelector can go on to set the key fields of that type.
template <class Selector>
Selector& selector(Widget holder, Widget button, Widget lock) {
    auto& select = holder.add<Selector>();
    select._b = button.button();
    select._L = lock;
    button.onClick(select, &Selector::_Select_This_Car);
    return select;
}

/// Returns the button.
Widget choice(Widget slot, std::string name, const char* action, const char* done,
              const kit::Condition& owned, const kit::Condition& chosen) {
    // Plate and button share the slot: owned and chosen shows the plate, owned but not chosen the
    // button, and not owned neither, which leaves the place to a lock. The plate is built first
    // because the button below moves from `name`.
    kit::shownWhile(addPlate(slot, name + "-chosen", Icon::Check, done, theme::money),
                    [=](const Store& store) { return owned(store) && chosen(store); });
    // `[=]` copies the conditions themselves, not the references to them, so the lambda may
    // outlive this call.
    return kit::shownWhile(kit::primaryButton(slot, std::move(name), action).filling(),
                           [=](const Store& store) { return owned(store) && !chosen(store); });
}

}  // namespace

kit::Words levelName(Engine& engine, const CarVariant& car) {
    // Tested before the level, or a car with a single level would be called stock at level 0.
    if (catalogue(engine)->model(car.model).levels.count() == 1) return "garage.unique";
    return car.level == 0 ? kit::Words("garage.stock") : kit::Words("garage.tune").with(car.level);
}

kit::Words wheelName(const WheelSet& set) {
    return "garage.wheels_" + set.type;
}

kit::Words whereToGet(const CatalogueItem& item) {
    // A prize takes precedence over a price, and an item with neither reads as a price of 0.
    return item.prize.empty() ? kit::Words("garage.in_shop").with(item.price.value_or(0))
                              : "garage.prize_" + item.prize;
}

kit::Condition isOwned(const CatalogueItem& item) {
    // Keeps its own copy of the item, since the condition is run long after this call.
    return [item](const Store& store) { return item.owned(store); };
}

kit::Condition isChosen(Engine& engine, const CarVariant& car) {
    // Captures the id and not `car`, which need not outlive the call. The chosen car is looked up
    // anew at each check.
    return [all = catalogue(engine), id = car.multiplayerId](const Store& store) {
        return all->chosenCar(store).multiplayerId == id;
    };
}

kit::Condition isChosen(const WheelSet& set) {
    // The presence of the key is what counts here, not a value stored under it.
    return [key = set.selectionKey](const Store& store) { return store.has(key); };
}

Widget addSidePanel(Widget page) {
    // The row carries the entrance and the panel the fixed width. The panel is returned, so
    // children land in its column.
    return kit::panel(kit::row(page).entering(theme::fromLeft)).width(sidePanelWidth).padded(theme::gap);
}

Widget addTileGrid(Widget parent, int columns) {
    const Widget grid = parent.child("tiles").grow();
    // Cells grow with the touch size: at 1.5 times theme::leastTouchSize a tile is 229.5 high
    // instead of 153.
    const float height = tileHeight * parent.touchSize() / theme::leastTouchSize;
    grid.add<Grid>(GridStyle{.columns = columns, .cellHeight = height, .spacing = Vec2(theme::tightGap)});
    grid.add<ScrollView>();
    return grid;
}

Widget addPicture(Widget parent, const CarVariant& car) {
    Engine& engine = parent.engine();
    return picture(parent, carPicture(engine, *loadCar(engine, car.model, car.level), carPictureSize));
}

Widget addPicture(Widget parent, const WheelSet& set) {
    return picture(parent, wheelPicture(parent.engine(), set.type, wheelPictureSize));
}

Widget addTile(Widget parent, std::string name, const CarVariant& car) {
    // A model's name is shown as it stands, while wheelName gives a phrase key to be looked up.
    return tile(parent, std::move(name), car,
                Phrase::verbatim(catalogue(parent.engine())->model(car.model).name));
}

Widget addTile(Widget parent, std::string name, const WheelSet& set) {
    return tile(parent, std::move(name), set, wheelName(set));
}

Widget addTileNote(Widget tile, Icon icon, const kit::Words& words, Color tint) {
    const Widget line = kit::row(tile).gap(theme::tightGap).aligned(Align::Centre);
    kit::icon(line, icon, tint, theme::iconFor(tileLetters));
    kit::label(line, words, tileLetters).tinted(tint);
    return line;
}

Widget addPriceNote(Widget tile, const CatalogueItem& item) {
    // An item without a price is taken to be a prize.
    if (!item.price) return addTileNote(tile, Icon::Gift, "garage.prize", theme::gold);
    return addTileNote(tile, Icon::Shop, Phrase::verbatim(std::to_string(*item.price)), theme::money);
}

Widget addBuyButton(Widget parent, std::string name, int price) {
    const Widget button =
        kit::button(parent, std::move(name), Phrase::verbatim(std::to_string(price)), Icon::Shop);
    // Relies on the Image that kit::button's surface put on the widget.
    button.object().get<Image>()->outline = theme::money;
    return button.gap(theme::tightGap).padded(theme::tightGap).tinted(theme::money);
}

SelectButton& addSelector(Widget holder, Widget button, Widget lock, const CarVariant& car,
                          const Showroom& showroom) {
    auto& select = selector<SelectThisCar>(holder, button, lock);
    select.Car_Key = car.selectionKey;
    select.Car_Lock_Key = car.ownershipKey;
    // The selecting was bound in selector(), so one click both selects the car and shows it.
    // `_msg` is left unset here, and addChoice fills it in.
    showroom.showOnClick(button, car);
    return select;
}

SelectButton& addSelector(Widget holder, Widget button, Widget lock, const WheelSet& set,
                          const Showroom& showroom) {
    auto& select = selector<SelectThisWheel>(holder, button, lock);
    select.Wheel_Key = set.selectionKey;
    select.Wheels_Lock_Key = set.ownershipKey;
    // Read at once, so `showroom.wheels` must be set before this is called.
    select._msg = showroom.wheels->_panel;
    showroom.showOnClick(button, set);
    return select;
}

SelectButton& addChoice(Widget slot, std::string name, Widget lock, const CarVariant& car,
                        const Showroom& showroom) {
    const Widget button = choice(slot, std::move(name), "garage.select", "garage.selected", isOwned(car),
                                 isChosen(slot.engine(), car));
    SelectButton& select = addSelector(slot, button, lock, car, showroom);
    // The level is an index: a car of level 2 needs a third spawner in the showroom.
    select._msg = showroom.spawners[car.level]->_panel;
    return select;
}

SelectButton& addChoice(Widget slot, std::string name, Widget lock, const WheelSet& set,
                        const Showroom& showroom) {
    const Widget button =
        choice(slot, std::move(name), "garage.fit", "garage.fitted", isOwned(set), isChosen(set));
    // Nothing is left to set afterwards, as the wheel overload fills in `_msg` itself.
    return addSelector(slot, button, lock, set, showroom);
}

Widget addPlate(Widget slot, std::string name, Icon icon, const kit::Words& words, Color tint) {
    const Widget plate = kit::row(slot).named(std::move(name)).filling().on(theme::inset);
    plate.gap(theme::tightGap).padded(theme::tightGap).aligned(Align::Centre);
    kit::icon(plate, icon, tint);
    kit::label(plate, words, theme::strong).tinted(tint).text().wrap = true;
    return plate;
}

}  // namespace cs
