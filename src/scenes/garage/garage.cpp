/*
 * Assembles the garage scene: the showroom first, then the header, the tabbed pages, the status
 * bar and the dealer. The pages are filled lazily through the functions that `addPages` pairs with
 * their tabs, and each gets its own copy of the showroom. The header is built early but kept,
 * because the dealer's button is added to it at the very end.
 */
#include "scenes/garage/garage.h"

#include "frontend/menu/application_controls.h"
#include "frontend/menu/scene_loaders.h"
#include "frontend/settings/inventory_style.h"
#include "garage/progression/tasks.h"
#include "scenes/garage/dealer.h"
#include "scenes/garage/pages.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"
#include "scenes/menu/status_bar.h"

namespace cs {

namespace {

Widget addHeader(Widget screen) {
    auto& exit = screen.add<OpenInvShop>();
    exit._index = menuSceneIndex;
    exit._lool = kit::loadingScreen(screen.object().scene()).root;

    const Widget header = kit::topBar(screen);
    kit::iconButton(header, "back", Icon::Back).shortcut(Key::Escape).onClick(exit, &OpenInvShop::_LoadScene);
    kit::label(header, "garage.title", theme::title);
    return header;
}

void addPages(const Showroom& showroom) {
    const Widget screen = showroom.screen;
    // The space taken above the pages: the gap over the header, the header's own height, and the
    // gap beneath it.
    const float belowHeader = theme::wideGap + screen.touchSize() + theme::gap;
    const Widget body =
        kit::column(screen).filling({theme::margin, belowHeader, theme::margin, theme::wideGap});
    const Widget pages = body.child("pages").grow();
    const Widget bar = kit::row(body).height(screen.touchSize());

    // One `Tabs` holds the tabs of all three rows, so opening a shop also leaves the inventory
    // page that was open.
    auto& tabs = bar.add<Tabs>();
    const auto addPage = [&](Widget tabRow, const std::string& name, const char* title, Icon icon,
                             auto fill) {
        // The inner lambda copies `fill` and `showroom`, although the outer one refers to them,
        // because the page may be filled after `addPages` has returned.
        tabs.add(kit::tab(tabRow, name, title, icon),
                 kit::lazyPage(pages, name + "-page", [=](Widget page) { fill(page, showroom); }));
    };

    // The shares match the number of tabs in each row. With one inventory row on show beside the
    // shops, 2 + 3 makes 5, so each tab gets about a fifth of the bar.
    const Widget browser = kit::row(bar).grow(2), classic = kit::row(bar).grow(2),
                 shops = kit::row(bar).grow(3);
    auto& inventory = bar.add<ClassicInvAndShopButtons>();
    inventory._New = browser;
    inventory._Classic = classic;
    addPage(browser, "my-cars", "garage.my_cars", Icon::Car, fillCarBrowser);
    addPage(browser, "my-wheels", "garage.my_wheels", Icon::Wheel, fillWheelBrowser);
    addPage(classic, "classic-cars", "garage.my_cars", Icon::Car, fillClassicCars);
    addPage(classic, "classic-wheels", "garage.my_wheels", Icon::Wheel, fillClassicWheels);
    addPage(shops, "car-shop", "garage.car_shop", Icon::Shop, fillCarShop);
    addPage(shops, "wheel-shop", "garage.wheel_shop", Icon::Shop, fillWheelShop);
    addPage(shops, "upgrades", "garage.upgrades", Icon::Wrench, fillUpgrades);
}

}  // namespace

void buildGarage(Scene& scene) {
    const Showroom showroom = addShowroom(scene);
    showroom.screen.add<LOCKFRAMERATE>();
    const Widget header = addHeader(showroom.screen);
    addPages(showroom);
    addStatusBar(showroom.screen);
    scene.create("Task clock").add<countTime>();
    // Over all the rest.
    addDealer(header, showroom.screen);
}

}  // namespace cs
