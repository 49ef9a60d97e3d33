#include "scenes/menu/menu.h"

#include "common/upgrades.h"
#include "frontend/menu/application_controls.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/logo.h"
#include "scenes/menu/pages.h"
#include "scenes/menu/race_panel.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/menu/showroom.h"
#include "scenes/menu/status_bar.h"

namespace cs {

namespace {

void addCarPlate(Widget page) {
    const Store& store = page.engine().store();
    const Asset<Catalogue> all = catalogue(page.engine());
    const CarVariant& car = all->chosenCar(store);
    const int topSpeed = car.settings->_max_speed + upgrades::engine.level(store);

    const Widget plate =
        kit::panel(page).padded({theme::wideGap, theme::gap}).gap(theme::hairGap).at(anchor::bottomRight);
    kit::label(plate, "menu.your_car", theme::caption);
    const Widget line = kit::row(plate).gap(theme::wideGap);
    kit::label(line, Phrase::verbatim(all->model(car.model).name), theme::title).named("car-name");
    kit::note(line, Icon::Speed, kit::Words("menu.top_speed").with(topSpeed));
}

}  // namespace

void buildMenu(Scene& scene) {
    const Widget screen = addShowroom(scene).screen;
    MenuPages pages(screen);

    kit::smallLogo(kit::topBar(pages.main()));
    addCarPlate(pages.main());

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
