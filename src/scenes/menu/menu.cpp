#include "scenes/menu/menu.h"

#include "frontend/menu/application_controls.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "scenes/cars/car_looks.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/logo.h"
#include "scenes/menu/pages.h"
#include "scenes/menu/race_panel.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/menu/showroom.h"
#include "scenes/menu/status_bar.h"

namespace cs {

namespace {

void addCarPlate(Widget page, const CatalogueModel& car) {
    const Widget plate =
        kit::panel(page).padded({theme::wideGap, theme::gap}).gap(theme::hairGap).at(anchor::bottomRight);
    kit::label(plate, "menu.your_car", theme::caption);
    const Widget line = kit::row(plate).gap(theme::wideGap);
    kit::label(line, Phrase::verbatim(car.name), theme::title).named("car-name");
    kit::note(line, Icon::Speed, kit::Words("menu.top_speed").with(car.levels[0].settings->_max_speed));
}

}  // namespace

void buildMenu(Scene& scene) {
    const Asset<CarModel> car = defaultCar(scene.engine());
    const Widget screen = addShowroom(scene, *car);
    MenuPages pages(screen);

    kit::smallLogo(kit::topBar(pages.main()));
    addCarPlate(pages.main(), catalogue(scene.engine())->model(car->id));

    const Widget buttons =
        kit::column(pages.main()).width(theme::menuWidth).at(anchor::left).entering(theme::fromLeft);
    const Widget race = kit::heroButton(buttons, "race", "menu.race", Icon::Finish);
    const Widget settings = kit::button(buttons, "settings", "menu.settings", Icon::Settings);
    kit::button(buttons, "exit", "menu.exit", Icon::Exit)
        .onClick(screen.add<exitfromgamee>(), &exitfromgamee::_Exit);

    fillRacePanel(pages.addPanel(MenuPanel::Race, "race-panel", "modes.title", race));
    fillSettingsPanel(pages.addPanel(MenuPanel::Settings, "settings-panel", "menu.settings", settings));
    addStatusBar(screen);
}

}  // namespace cs
