/*
 * Assembles the menu scene: the showroom, the main page over it, the panels that its buttons open,
 * and a layer of dialogs above them all. A panel takes the same path each time: the main page
 * supplies a button, addPanel ties a named panel to it, and a fill function builds the content.
 * Free roam, police and the garage have no panel and lead straight to another scene. The
 * departures and the dialogs are shared by many of the fill functions, so they are made before the
 * first panel. The list for the purge is gathered at the end, from objects that exist by then.
 */
#include "scenes/menu/menu.h"

#include "common/upgrades.h"
#include "frontend/helpers/housekeeping.h"
#include "frontend/menu/application_controls.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/logo.h"
#include "scenes/menu/account_panel.h"
#include "scenes/menu/career_panel.h"
#include "scenes/menu/championship_panel.h"
#include "scenes/menu/daily_rewards.h"
#include "scenes/menu/events_panel.h"
#include "scenes/menu/main_page.h"
#include "scenes/menu/multiplayer_panel.h"
#include "scenes/menu/notices.h"
#include "scenes/menu/pages.h"
#include "scenes/menu/pass_panel.h"
#include "scenes/menu/profile_panel.h"
#include "scenes/menu/race_panel.h"
#include "scenes/menu/ranked_panel.h"
#include "scenes/menu/repair_panel.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/menu/shop_panel.h"
#include "scenes/menu/showroom.h"
#include "scenes/menu/status_bar.h"
#include "scenes/menu/tasks_panel.h"
#include "scenes/menu/tutorials_panel.h"

namespace cs {

namespace {

constexpr int aboveThePages = 100;

/// What the menu switches on later, besides its screens, whose layer the purge spares: the looks that the
/// settings choose, the lights of the car on show, and the music that can be chosen.
constexpr std::string_view keptFromPurge[] = {"Settings", "garage room", "Menu music"};

// For buttons that leave the menu at once instead of opening a panel. The scene is looked up by
// its name once, while the menu is being built, so the name has to match the loader's entry.
void leadTo(std::string_view scene, Widget button) {
    leadForFree(button, button.engine().scenes().indexOf(scene),
                kit::loadingScreen(button.object().scene()).root);
}

// The car and its figures are read once, so the plate shows what was chosen when the menu was
// built and does not follow a later change in the store.
void addCarPlate(Widget page) {
    const Store& store = page.engine().store();
    const Asset<Catalogue> all = catalogue(page.engine());
    const CarVariant& car = all->chosenCar(store);
    // Each level of the engine upgrade adds one to the car's own top speed: 200 at level 3 is
    // shown as 203.
    const int topSpeed = car.settings->_max_speed + upgrades::engine.level(store);

    const Widget plate =
        kit::panel(page).padded({theme::wideGap, theme::gap}).gap(theme::hairGap).at(anchor::bottomRight);
    kit::label(plate, "menu.your_car", theme::caption);
    const Widget line = kit::row(plate).gap(theme::wideGap);
    kit::name(line, "car-name", theme::title).showing(all->model(car.model).name);
    kit::note(line, Icon::Speed, kit::Words("menu.top_speed").with(topSpeed));
}

}  // namespace

void buildMenu(Scene& scene) {
    const Widget screen = addShowroom(scene).screen;
    MenuPages pages(screen);

    kit::smallLogo(kit::topBar(pages.main()));
    addCarPlate(pages.main());

    const Departures departures(scene, addStatusBar(screen));
    // A screen of its own on a high layer, so that a dialog opened from a panel covers the pages
    // and is not confined to that panel.
    const Widget dialogs = kit::screen(scene, "dialogs", aboveThePages);

    const MainPage main(pages.main());
    // The race button comes with the main page itself, so it is asked for here and not added.
    fillRacePanel(pages.addPanel(MenuPanel::Race, "race-panel", "modes.title", main.race()), dialogs,
                  departures);

    // The first of six modes, which fill the three lines of two that the page has room for. A
    // seventh would need the layout changed.
    const Widget ranked = main.addMode("ranked", "menu.ranked", Icon::Rating);
    fillRankedPanel(pages.addPanel(MenuPanel::Ranked, "ranked-panel", "menu.ranked", ranked), dialogs,
                    departures);

    const Widget championship = main.addMode("championship", "menu.championship", Icon::Trophy);
    fillChampionshipPanel(
        pages.addPanel(MenuPanel::Championship, "championship-panel", "menu.championship", championship),
        dialogs, departures, pages.switcher());

    leadTo("free-roam", main.addMode("free-roam", "world.free_roam", Icon::Map));
    leadTo("police", main.addMode("police", "police.title", Icon::Police));

    const Widget tutorials = main.addMode("tutorials", "tutorials.title", Icon::School);
    fillTutorialsPanel(pages.addPanel(MenuPanel::Tutorials, "tutorials-panel", "tutorials.title", tutorials),
                       tutorials);

    const Widget multiplayer = main.addMode("multiplayer", "rooms.title", Icon::People);
    fillMultiplayerPanel(
        pages.addPanel(MenuPanel::Multiplayer, "multiplayer-panel", "rooms.title", multiplayer));

    // Goes into the column below the grid of modes, across its whole width.
    leadTo("garage", main.addPlace("garage", "garage.title", Icon::Garage));

    const Widget career = main.addShortcut("career", "menu.career", Icon::Career);
    fillCareerPanel(pages.addPanel(MenuPanel::Career, "career-panel", "menu.career", career), career);

    const Widget profile = main.addShortcut("profile", "profile.title", Icon::Person);
    fillProfilePanel(pages.addPanel(MenuPanel::Profile, "profile-panel", "profile.title", profile), profile);

    const Widget account = main.addShortcut("account", "account.title", Icon::Account);
    // Filling the account panel also yields the line about the build, which the update check
    // needs, so the panel has to be filled before the check is added.
    const Widget buildLine = fillAccountPanel(
        pages.addPanel(MenuPanel::Account, "account-panel", "account.title", account), screen, dialogs);
    addUpdateCheck(pages.main(), dialogs, buildLine);

    const Widget settings = main.addShortcut("settings", "menu.settings", Icon::Settings);
    fillSettingsPanel(pages.addPanel(MenuPanel::Settings, "settings-panel", "menu.settings", settings));

    // From here the tiles go down the right edge. They have a container of their own, so they
    // could be added before or after the shortcuts without moving them.
    const Widget tasks = main.addFeature("tasks", "tasks.title", Icon::Tasks);
    fillTasksPanel(pages.addPanel(MenuPanel::Tasks, "tasks-panel", "tasks.title", tasks), tasks, dialogs);

    const Widget pass = main.addFeature("pass", "pass.title", Icon::Ticket);
    fillPassPanel(pages.addPanel(MenuPanel::RacePass, "pass-panel", "pass.title", pass), pass, dialogs);

    const Widget shop = main.addFeature("shop", "shop.title", Icon::Store);
    fillShopPanel(pages.addPanel(MenuPanel::Shop, "shop-panel", "shop.title", shop), dialogs);

    const Widget repair = main.addFeature("repair", "repair.title", Icon::Wrench);
    fillRepairPanel(pages.addPanel(MenuPanel::Repair, "repair-panel", "repair.title", repair), dialogs);

    const Widget events = main.addFeature("events", "events.title", Icon::Event);
    fillEventsPanel(pages.addPanel(MenuPanel::Events, "events-panel", "events.title", events), dialogs);

    // Joins the dock behind the settings, although the features were added in between. It opens no
    // panel: the press goes straight to a component on the screen.
    main.addShortcut("exit", "menu.exit", Icon::Exit)
        .onClick(screen.add<exitfromgamee>(), &exitfromgamee::_Exit);

    addNotices(dialogs, pages.main());
    addDailyRewards(dialogs);
    addInterstitial(dialogs);
    // Created before its list is filled, so the names below are added to the component directly.
    auto& purge = screen.add<DeleteInactivee>();
    for (const std::string_view name : keptFromPurge) {
        // Inactive objects have to be included, since what is to be switched on later may well be
        // off now. Every object with a matching name is kept. A name that matches nothing adds
        // nothing and raises no error, so these names must change along with those of the objects.
        for (const Ref<Object>& kept : scene.findObjects(
                 [&](const Object& object) { return object.name == name; }, Scene::Search::IncludeInactive)) {
            purge.objectsToKeep.push_back(kept);
        }
    }
}

}  // namespace cs
