/*
 * Presses through the boot screen, menu, garage and drives by button name, and checks what is
 * shown, stored or logged. Most tests start a FrontGame in one scene; where a setting has to be in
 * place beforehand, they write it and enter the scene again. Two walkers do the layout checks: one
 * measures every pressable button, the other every visible label, at several screen sizes. Both
 * look before each press, so the screen that the last press opens is not examined.
 */
#include "common/keys.h"
#include "driving/races/difficulty.h"
#include "garage/catalogue/catalogue.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "scenes/maps/map_scene.h"
#include "support/front_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(BootScreen, OffersOnlyTheLinksThatHaveAnAddress) {
    struct Browser : Host {
        std::vector<std::string> opened;
        // The comma records the address first and then reports success.
        bool openUrl(const std::string& url) override { return opened.push_back(url), true; }
    } browser;
    // The folder and the browser are declared before the game, so they outlive it: it holds a
    // pointer to the browser.
    const TempFolder folder;
    folder.write("settings.toml", "[links]\nterms = ''\nprivacy = 'https://example.org/privacy'\n");

    FrontGame game("boot", {.saveFolder = folder.path(), .host = &browser});
    // The language has to be chosen before the links can be pressed.
    game.press("language-english");
    EXPECT_FALSE(game.shown("terms"));
    game.press("privacy");
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/privacy"));
}

TEST(Menu, NamesKeepTheirWordsInEitherLanguage) {
    const struct {
        StoreFlag language;
        const char* logged;
    } cases[] = {{keys::english, "Translate - 1"}, {keys::russian, "Translate - 2"}};
    for (const auto& [language, logged] : cases) {
        FrontGame game("boot");
        // Written while the boot screen is up, then the menu is entered, so the menu starts in
        // that language. The car's name must equal the catalogue's in both cases.
        game.store().set(language, "selected language");
        game.enter("menu");
        const Asset<Catalogue> cars = catalogue(game.engine());
        EXPECT_EQ(game.textOf("car-name"), cars->model(cars->chosenCar(game.store()).model).name);
        EXPECT_THAT(game.logged(), Contains(logged));
    }
}

TEST(Menu, LabelsFollowTheStore) {
    FrontGame game("menu");
    const Asset<MapData> beach = loadMap(game.engine(), "beach");
    game.press("race");
    EXPECT_EQ(game.textOf("time-record"), "—");

    // The store is changed behind the menu's back while it is open. A debt of 50 reads as "0", and
    // 65 seconds as 1:05.
    game.store().set(keys::cash, -50);
    game.store().setInt(beach->timeAttack.recordKey, 65);
    game.press("hard");
    EXPECT_EQ(game.textOf("cash"), "0");
    EXPECT_EQ(game.textOf("time-record"), "1:05");
    // Choosing hard must change the target as well, to what soloTarget works out from the map's
    // score.
    EXPECT_EQ(game.textOf("solo-target"),
              std::to_string(soloTarget(beach->solo.targetScore, Difficulty::Hard)));
}

TEST(Menu, ACardThatShrinksFromUnderTheFingerStillTakesThePress) {
    FrontGame game("menu");
    game.press("race");
    // Three units inside the card's edge. The finger stays at this point for 0.2 seconds between
    // down and up, during which the card may shrink away from it, and the press must still count.
    const Vec2 nearEdge = game.engine().ui().screenRect(*game.shown("hard"))->min + Vec2(3, 30);
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        game.engine().input().push(PointerEvent{phase, 0, nearEdge});
        game.play(0.2);
    }
    EXPECT_TRUE(game.store().has(keys::hardMode));
}

TEST(Menu, TheBootScreenAndTheMenuLockTheFrameRateAndQuit) {
    const struct {
        const char *scene, *first, *quit;
    } cases[] = {{"boot", "language-english", "quit"}, {"menu", nullptr, "exit"}};
    // The menu needs no button pressed before its quit button, hence the null; the boot screen
    // first wants a language.
    for (const auto& [scene, first, quit] : cases) {
        FrontGame game(scene);
        EXPECT_EQ(game.engine().application().targetFrameRate, 60) << scene;
        if (first) game.press(first);
        game.press(quit);
        EXPECT_TRUE(game.engine().application().quitting()) << scene;
    }
}

TEST(Menu, AMessageOverADialogLeavesTheDialogInSight) {
    for (const Size size : {Size(960, 540), Size(1024, 768), Size(2560, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        FrontGame game("boot", {.screenSize = size});
        game.store().set(keys::firstFuelGranted, "granted");
        // With no cash the refill cannot be paid for, which brings up the message over the fuel
        // dialog.
        game.store().set(keys::cash, 0);
        game.enter("menu");
        game.press("race");
        game.press("solo");
        game.press("refill");
        const Ui& ui = game.engine().ui();
        // Of both, the first child is measured, not the object that is shown. An empty
        // intersection means that the two boxes do not overlap at all.
        const Rect message = *ui.screenRect(*game.shown("declined")->children().front());
        const Rect dialog = *ui.screenRect(*game.shown("fuel-panel")->children().front());
        EXPECT_TRUE(message.intersection(dialog).empty());
    }
}

/// Walks through a scene by those buttons, and looks at every button before each press. On a touch screen
/// the driving buttons are there too.
void expectButtonsOnScreenAndFingerSized(const char* scene, std::initializer_list<const char*> walk,
                                         bool touch = false) {
    for (const Size size : {Size(960, 540), Size(1024, 768), Size(2560, 1080)}) {
        FrontGame game(scene, {.screenSize = size});
        // The scene has already been entered once without touch, so it is entered again to come up
        // with its driving buttons.
        if (touch) {
            game.engine().input().setTouchScreen(true);
            game.enter(scene);
        }
        for (const char* next : walk) {
            const Ui& ui = game.engine().ui();
            // With no buttons the loop below would check nothing and pass.
            ASSERT_FALSE(ui.pressable().empty());
            for (const Ref<Object>& button : ui.pressable()) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", button->name, size.x, size.y));
                const Rect rect = *ui.screenRect(*button);
                // Cutting a rectangle to the screen leaves it unchanged only if it lies wholly
                // inside.
                EXPECT_EQ(rect.intersection({{0, 0}, size}), rect);
                // The shorter side must be at least 9% of the screen's height: 48.6 on a screen
                // 540 high, 97.2 on one of 1080.
                EXPECT_GE(std::min(rect.size().x, rect.size().y), 0.09f * size.y);
            }
            game.press(next);
        }
    }
}

/// Walks through a scene by those buttons, in both languages, and looks at every label that is shown before
/// each press: none may have had to shrink far below its style to fit its room.
void expectLabelsNearTheirSize(const char* scene, std::initializer_list<const char*> walk) {
    // A label styled at size 40 may be drawn at 24 but no smaller.
    constexpr float leastShare = 0.6f;
    for (const Size size : {Size(960, 540), Size(1024, 768)}) {
        for (const bool russian : {false, true}) {
            FrontGame game(scene, {.screenSize = size});
            if (russian) {
                game.store().set(keys::russian, "x");
                game.enter(scene);
            }
            for (const char* next : walk) {
                const Ui& ui = game.engine().ui();
                for (const Ref<Text>& text : game.scene().findAll<Text>()) {
                    // Hidden labels are passed over, as they are measured when the walk brings
                    // them up.
                    if (text->text().empty() || !ui.isShown(text->object())) continue;
                    SCOPED_TRACE(fmt::format("{} '{}' at {}x{}{} before {}", text->object().name,
                                             text->text(), size.x, size.y, russian ? " in Russian" : "",
                                             next));
                    EXPECT_GE(text->sizeIn(*ui.unitSize(text->object())), leastShare * text->size);
                }
                game.press(next);
            }
        }
    }
}

TEST(Menu, EveryLabelKeepsNearItsSize) {
    // The order matters: each button has to be on the screen that the one before leaves, so
    // dialogs and tabs are closed before the walk goes on.
    expectLabelsNearTheirSize(
        "menu",
        {"race",    "duel",      "rival-cancel", "back",         "ranked",    "back",         "championship",
         "back",    "tutorials", "back",         "career",       "back",      "profile",      "back",
         "account", "back",      "settings",     "graphics-tab", "sound-tab", "controls-tab", "console-tab",
         "back",    "tasks",     "back",         "pass",         "back",      "shop",         "market",
         "cases",   "promo",     "free",         "back",         "repair",    "yard",         "back",
         "events",  "new-year",  "back"});
}

TEST(Menu, EveryButtonIsWhollyOnScreenAndFitsAFinger) {
    expectButtonsOnScreenAndFingerSized(
        "menu", {"race", "duel", "rival-cancel", "back", "ranked", "find-rival", "ranked-cancel", "back",
                 "championship", "back", "career", "back", "profile", "back", "settings", "graphics-tab",
                 "sound-tab", "console-tab", "back"});
}

TEST(Garage, EveryButtonIsWhollyOnScreenAndFitsAFinger) {
    expectButtonsOnScreenAndFingerSized("garage",
                                        {"my-wheels", "car-shop", "wheel-shop", "upgrades", "my-cars"});
}

TEST(Shop, EveryButtonIsWhollyOnScreenAndFitsAFinger) {
    expectButtonsOnScreenAndFingerSized(
        "menu", {"shop", "market", "market-about", "market-about-close", "cases", "dealer", "back"});
    expectButtonsOnScreenAndFingerSized("garage", {"dealer", "dealer-close"});
}

TEST(Drives, EveryButtonIsWhollyOnScreenAndFitsAFinger) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        for (const char* scene : {"solo-beach", "police", "free-roam", "winter-derby"})
            expectButtonsOnScreenAndFingerSized(scene, {"pause", "resume"}, touch);
        // The room's map screen has no pause button to walk by, so it gets a walk of its own.
        expectButtonsOnScreenAndFingerSized("room-maps", {"room-map-beach", "back"}, touch);
    }
}

}  // namespace
}  // namespace cs
