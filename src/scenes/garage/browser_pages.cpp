/*
 * Builds the two inventory pages that turn through cars or wheel sets one at a time. On each page
 * one component holds the index on view: the steppers' buttons change it, and the live labels look
 * it up again at each reading. That component is also given a view for each item, filled lazily,
 * which puts the item on show and offers to select it. A watch on the player's choice turns the
 * page to the chosen item. Every index is a position in the catalogue's own lists, so views and
 * figures must be added in the catalogue's order.
 */
#include "common/upgrades.h"
#include "frontend/helpers/switches.h"
#include "garage/inventory/performance_bars.h"
#include "platform/engine.h"
#include "scenes/garage/pages.h"
#include "scenes/garage/podium.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/tabs.h"

namespace cs {

namespace {

constexpr float segmentHeight = 16;
constexpr float segmentRadius = 5;

struct Stepper {
    Widget previous, middle, next;
};

/// A column between the buttons "previous-<what>" and "next-<what>".
Stepper addStepper(Widget parent, const std::string& what) {
    const Widget line = kit::row(parent);
    // Braced initialisers are evaluated from left to right, so the three widgets join the row in
    // this order. As arguments of an ordinary function call their order would be left open.
    return {kit::iconButton(line, "previous-" + what, Icon::Left),
            kit::column(line).grow().gap(0).aligned(Align::Centre),
            kit::iconButton(line, "next-" + what, Icon::Right)};
}

/// A centred label that always says what `words` gives.
void addLiveLabel(Widget parent, std::string name, const TextStyle& style,
                  std::function<kit::Words()> words) {
    kit::value(parent, std::move(name), style)
        .centred()
        .add<Readout>([&engine = parent.engine(), words = std::move(words)](const Store& store) {
            // `words` runs inside the reading, not once at build time, so the label can follow
            // state that is not in the store, such as the index a browser has selected.
            return words().read(engine).in(languageOf(store));
        });
}

/// While it is switched on, it has `item` on show and offers to select it, and shows `photo` if there is one.
template <class Item>
Ref<Object> addView(Widget slot, const char* buttonName, const Item& item, const Showroom& showroom,
                    Ref<Object> photo = {}) {
    // The item and the showroom are captured by copy, because the view may be filled after the
    // caller's references are gone. `buttonName` is copied only as a pointer, so it must be a
    // literal or outlive the page.
    return kit::lazyPage(slot, "view", [=](Widget view) {
        view.add<Exhibit>(item);
        const Widget lock =
            addPlate(view, "not-owned", item.price ? Icon::Lock : Icon::Gift, whereToGet(item), theme::gold);
        const SelectButton& choice = addChoice(view, buttonName, lock, item, showroom);
        if (!photo) return;
        // The photo does not hang under this view, so it would not be switched along with it as a
        // child would. The component gets a reference to it for that reason.
        auto& shown = view.add<OnEnableAndDisable>();
        shown._photo = photo;
        shown._button = choice._b->object();
    });
}

// The two figures are not summed: 7 with a boost of 2 reads "7 + 2", and 7 with a boost of 0 reads
// "7".
std::string withBoost(int figure, int boost) {
    return boost > 0 ? fmt::format("{} + {}", figure, boost) : std::to_string(figure);
}

List<Ref<Image>> addBar(Widget parent, std::string name, Icon icon, const kit::Words& title,
                        Readout::Reading figure) {
    const Widget bar = kit::column(parent).gap(theme::tightGap);
    kit::fact(bar, std::move(name), icon, title).add<Readout>(std::move(figure));
    const Widget line = kit::row(bar).gap(theme::tightGap).height(segmentHeight);
    List<Ref<Image>> segments;
    // The number of segments comes from the component that receives them, so the bar cannot fall
    // out of step with it.
    while (segments.count() < CarPerformanceForInventory::segmentCount)
        segments.push_back(
            line.child("segment").grow().add<Image>(ImageStyle{.cornerRadius = segmentRadius}));
    return segments;
}

CarPerformanceForInventory& addBars(Widget parent, EnableCarForView& browser) {
    const Widget box = kit::column(parent)
                           .grow()
                           .on(theme::inset)
                           .padded(theme::gap)
                           .gap(theme::wideGap)
                           .aligned(Align::Centre);
    auto& bars = box.add<CarPerformanceForInventory>();
    bars._script = browser;
    bars._color = {theme::hairline, theme::accent.withAlpha(0.42f), theme::accent};
    // The car's own figure is read from the component and the boost from the store, so the label
    // reflects a new upgrade as well as a new car.
    bars._images_speed =
        addBar(box, "car-speed", Icon::Speed, "garage.top_speed", [bars = Ref(bars)](const Store& store) {
            return withBoost(bars->_carSpeed, upgrades::engine.level(store));
        });
    bars._images_drift =
        addBar(box, "car-drift", Icon::Drift, "garage.drift", [bars = Ref(bars)](const Store& store) {
            return withBoost(bars->_carDrift, upgrades::grip.level(store));
        });
    // Both lists get one entry per model, so a model's index finds its figures in either. A model
    // with a single level puts the same settings in both. No model may have an empty list of
    // levels, since front() and back() need an element.
    for (const CatalogueModel& model : catalogue(parent.engine())->models) {
        bars._stock_performance.push_back(model.levels.front().settings);
        bars._tune_performance.push_back(model.levels.back().settings);
    }
    return bars;
}

/// Names the car on view, and turns to another. Returns the four buttons.
std::array<Widget, 4> addCarSteppers(Widget panel, Ref<EnableCarForView> browser) {
    Engine& engine = panel.engine();
    const Asset<Catalogue> all = catalogue(engine);
    // Looks the model up afresh at each call, so the labels and conditions that copy this lambda
    // follow the browser as it turns. `_carSelected` must be a valid index into the models.
    const auto model = [=]() -> const CatalogueModel& { return all->models[browser->_carSelected]; };

    const Stepper cars = addStepper(panel, "car");
    addLiveLabel(cars.middle, "car-name", theme::title, [=] { return Phrase::verbatim(model().name); });
    addLiveLabel(cars.middle, "car-class", theme::caption, [=] {
        const std::optional<CarClass> carClass = model().carClass;
        const auto group = carClass
                               ? kit::Words("garage.class_and_place").with(std::string{letterOf(*carClass)})
                               : kit::Words("garage.special_and_place");
        // The index counts from 0 and the label from 1, so index 4 of 30 models passes 5 and 30.
        // They come after the letter for a car with a class, and are the only arguments for a
        // special one.
        return group.with(browser->_carSelected + 1).with(all->models.count());
    });

    const Stepper levels = addStepper(panel, "tuning");
    addLiveLabel(levels.middle, "car-level", theme::heading,
                 [=, &engine] { return levelName(engine, model().levels[browser->_tuneSelected]); });
    // A model with a single level has no other to turn to, so neither button can be used while it
    // is on view.
    for (const Widget button : {levels.previous, levels.next})
        kit::usableWhile(button, [=](const Store&) { return model().levels.count() > 1; });

    return {cars.previous.shortcut(Key::Left).onClick(*browser, &EnableCarForView::_Select_Previous_Car),
            cars.next.shortcut(Key::Right).onClick(*browser, &EnableCarForView::_Select_Next_Car),
            levels.previous.shortcut(Key::Down).onClick(*browser, &EnableCarForView::_Select_Previous_Tuning),
            levels.next.shortcut(Key::Up).onClick(*browser, &EnableCarForView::_Select_Next_Tuning)};
}

}  // namespace

void fillCarBrowser(Widget page, const Showroom& showroom) {
    const Asset<Catalogue> all = catalogue(page.engine());
    auto& browser = page.add<EnableCarForView>();
    // The last valid index, not the number of cars: 30 models give 29.
    browser._MaxCars = all->models.count() - 1;

    const Widget panel = addSidePanel(page);
    const auto buttons = addCarSteppers(panel, browser);
    auto& bars = addBars(panel, browser);
    // Added after the handlers that turn the browser, because the figures to check are those of
    // the car they select.
    for (const Widget button : buttons)
        button.onClick(bars, &CarPerformanceForInventory::Check_car_performance);

    const Widget slot = panel.child("slot").height(panel.touchSize());
    for (const CatalogueModel& model : all->models) {
        List<Ref<Object>> views;
        for (const CarVariant& car : model.levels)
            views.push_back(addView(slot, "select-car", car, showroom));
        // A single view {a} becomes {a, a, a}, so all three lists below get an entry for each
        // model and keep the same indices. Three views are left as they are.
        views.resize(3, views[0]);  // A unique car is the same at every level.
        browser._stock_cars.push_back(views[0]);
        browser._tune1_cars.push_back(views[1]);
        browser._tune2_cars.push_back(views[2]);
    }

    // The page always opens at the player's own car.
    auto& chosen = page.add<Watch>([all](const Store& store) { return all->chosenCar(store).multiplayerId; });
    // The id is used directly as a position in `variants`. The model's index is then found by
    // pointer subtraction, which works only because `model()` refers to an element of `models`
    // itself: the fifth model gives 4.
    chosen.onChange.add(browser, [&browser, all](int id) {
        const CarVariant& car = all->variants[id];
        browser.show(static_cast<int>(&all->model(car.model) - all->models.data()), car.level);
    });
    // Bound after the handler above, so that the browser has been turned to the chosen car before
    // its figures are checked.
    chosen.onChange.bind(bars, &CarPerformanceForInventory::Check_car_performance);
}

void fillWheelBrowser(Widget page, const Showroom& showroom) {
    const Asset<Catalogue> all = catalogue(page.engine());
    const Ref<WheelViewForClient> browser = page.add<WheelViewForClient>();
    browser->_MaxWheels = all->wheels.count() - 1;

    const Widget panel = addSidePanel(page);
    const Stepper sets = addStepper(panel, "wheels");
    sets.previous.shortcut(Key::Left).onClick(*browser, &WheelViewForClient::_Select_Previous_Wheels);
    sets.next.shortcut(Key::Right).onClick(*browser, &WheelViewForClient::_Select_Next_Wheels);
    addLiveLabel(sets.middle, "wheels-name", theme::title,
                 [=] { return wheelName(all->wheels[browser->_selected_wheel]); });
    addLiveLabel(sets.middle, "wheels-place", theme::caption, [=] {
        return Phrase::verbatim(fmt::format("{} / {}", browser->_selected_wheel + 1, all->wheels.count()));
    });

    const Widget pictures = panel.child("pictures").grow().on(theme::inset);
    const Widget slot = panel.child("slot").height(panel.touchSize());
    for (const WheelSet& set : all->wheels) {
        // The pictures share one box outside the views and all start hidden. Each is passed to the
        // view of its own set, which brings it up.
        browser->_wheels.push_back(
            addView(slot, "select-wheels", set, showroom,
                    addPicture(pictures, set).named("wheels-picture-" + set.type).hidden()));
    }

    page.add<Watch>([all](const Store& store) {
            return static_cast<int>(&all->chosenWheels(store) - all->wheels.data());
        })
        .onChange.bind(*browser, &WheelViewForClient::show);
}

}  // namespace cs
