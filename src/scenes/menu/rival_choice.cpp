/*
 * Builds the dialog that comes before a duel, with a card for each class, and the table line that
 * tells the chosen class. Clicks on the cards go to one selector on the dialog's root, and the
 * markers and the table line read the choice back from the store through the same function. The
 * returned start button therefore carries no class, and its action is left to the caller.
 */
#include "scenes/menu/rival_choice.h"

#include "driving/races/rival_class.h"
#include "garage/catalogue/catalogue.h"
#include "scenes/cars/car_looks.h"
#include "scenes/garage/class_lock.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"

namespace cs {

namespace {

constexpr float dialogWidth = 1120;
constexpr float cardHeight = 380;
constexpr Size picturePixels{384, 216};

/// The first model of that class, and how fast it is.
void addSpecimen(Widget card, CarClass carClass) {
    Engine& engine = card.engine();
    const Asset<Catalogue> cars = catalogue(engine);
    // Takes the first match in catalogue order. A class without models keeps its label, marker and
    // lock, but gets no picture or speed. A model found here must have at least one level.
    const auto model = std::ranges::find(cars->models, carClass, &CatalogueModel::carClass);
    if (model == cars->models.end()) return;

    // Level 0, as for the speed below, so that both describe the same state of the car.
    const Sprite picture{carPicture(engine, *loadCar(engine, model->id, 0), picturePixels)};
    card.child("picture").grow().on({.sprite = picture, .keepAspect = true});
    kit::note(card, Icon::Speed, kit::Words("menu.top_speed").with(model->levels[0].settings->_max_speed));
}

void addClassCard(Widget parent, CarClass carClass, selectcarclass& selector) {
    const std::string letter{letterOf(carClass)};
    const Widget card = kit::card(parent, "class-" + letter).grow().height(cardHeight);
    card.padded({theme::gap, theme::badgeSize, theme::gap, theme::gap})
        .gap(0)
        .onClick(selector, &selectcarclass::select, carClass);
    addSpecimen(card, carClass);
    kit::shownWhile(kit::choiceMarker(card),
                    [carClass](const Store& store) { return rivalClassOf(store) == carClass; });
    // The inset repeats the `badgeSize` of the card's padding, so the lock starts where the card's
    // content does. Change the two together.
    addClassLock(card, carClass, {0, theme::badgeSize, 0, 0});
    // Above the lock, so that it stays legible.
    kit::label(card, kit::Words("modes.class").with(letter), theme::heading).at(anchor::topLeft, theme::gap);
}

}  // namespace

RivalChoice addRivalChoice(Widget screen) {
    const auto [root, content] = kit::modal(screen, "rival-choice");
    kit::label(content.width(dialogWidth), "modes.choose_rival", theme::title);
    kit::label(content, "modes.choose_rival_about");

    auto& selector = root.add<selectcarclass>();
    const Widget cards = kit::row(content);
    for (const CarClass carClass : carClasses) addClassCard(cards, carClass, selector);

    const Widget buttons = kit::row(content).aligned(Align::Stretch);
    closing(root, kit::button(buttons, "rival-cancel", "menu.cancel"));
    return {root, kit::primaryButton(buttons, "start-duel", "modes.drive", Icon::Play)
                      .width(theme::menuWidth)
                      .shortcut(Key::Enter)};
}

void addRivalClassFact(Widget table) {
    kit::fact(table, "rival-class", Icon::Car, "modes.rival_class").add<Readout>([](const Store& store) {
        return std::string{letterOf(rivalClassOf(store))};
    });
}

}  // namespace cs
