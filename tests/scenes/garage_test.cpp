/*
 * Buys or selects cars and wheels, enters a scene and checks that the right ones are there, both
 * on show and on the road. Visit boots the game anew at each entry, so a choice has to come back
 * from the store to be seen. In a race the car is read off its object tree, and on show by the
 * name of the object on display.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/keys.h"
#include "driving/vehicle/player_controller.h"
#include "garage/catalogue/catalogue.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "playtest/script.h"

namespace cs::playtest {
namespace {

using testing::ElementsAre;

class Visit : public Playthrough {
public:
    explicit Visit(std::filesystem::path dataFolder = {})
        : Playthrough({.dataFolder = std::move(dataFolder), .printLogFrom = LogLevel::Warning}) {}

    Store& store() { return engine().store(); }

    void enter(const char* scene) {
        // Booting first makes every entry a restart, and whatever should carry over must be in the
        // store by then.
        boot();
        engine().enterScene(engine().scenes().indexOf(scene));
    }
    void play(double seconds) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) playFrame();
    }
    void playToEnd(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        playScript(*this, script, "script", out);
    }

    /// The player's car as it is seen: the variants that are switched on, and then the wheels.
    std::vector<std::string> carInRace() {
        std::vector<std::string> names;
        // The names come in the order of the walk through the tree, which isCar() relies on: the
        // body first, then the wheels. The parent is tested before its name is read, as a root has
        // none.
        engine().scene().find<controllthecar>()->object().forEachInTree([&](const Object& part) {
            if (part.active() &&
                (part.name.starts_with("car-") || (part.parent() && part.parent()->name == "hub")))
                names.push_back(part.name);
        });
        return names;
    }
};

// For "orrin-1" and "chrome" this expects "car-orrin-1" followed by four times "chrome wheel", and
// nothing else.
auto isCar(const std::string& variant, const std::string& wheelType) {
    const std::string wheel = wheelType + " wheel";
    return ElementsAre("car-" + variant, wheel, wheel, wheel, wheel);
}

TEST(Garage, WhatIsEarnedBuysWhatIsDrivenAfterARestart) {
    const TemporaryFolder folder;
    // This Visit is a temporary that ends with the statement, so the next one opens the folder
    // after the first game has closed.
    Visit(folder.path()).playToEnd(R"(
        set int cash 74500
        scene solo-beach
        autopilot on
        until shown win 120
        wait 1
        click to-menu
        until scene menu 3
        wait 0.5
        click garage
        until scene garage 3
        click car-shop
        wait 0.5
        click model-orrin
        click buy-orrin-0
        click buy-orrin-1
        click select-orrin-1
        click wheel-shop
        wait 0.5
        click buy-wheels-chrome
        click fit-wheels-chrome
        expect shown on-show-orrin-1-chrome
        expect int cash < 10000
    )");

    Visit next(folder.path());
    next.enter("menu");
    EXPECT_TRUE(next.player().shown("on-show-orrin-1-chrome"));
    next.enter("solo-beach");
    EXPECT_THAT(next.carInRace(), isCar("orrin-1", "chrome"));
}

TEST(Garage, EveryVariantLoadsInARaceAndDrivesOff) {
    Visit game;
    const Asset<Catalogue> all = catalogue(game.engine());
    ASSERT_EQ(all->variants.count(), 79);
    for (const CarVariant& variant : all->variants) {
        // Spreads the wheel sets over the cars, wrapping round: with 5 sets, a car with id 7 gets
        // set 2.
        const WheelSet& wheels = all->wheels[variant.multiplayerId % all->wheels.count()];
        // The same store serves every round, so the last car and wheels have to be deselected or
        // two would be chosen at once.
        all->deselectCars(game.store());
        all->deselectWheels(game.store());
        game.store().setInt(variant.selectionKey, 1);
        game.store().setInt(wheels.selectionKey, 1);
        game.enter("solo-beach");
        EXPECT_THAT(game.carInRace(), isCar(fmt::format("{}-{}", variant.model, variant.level), wheels.type));

        const Ref<controllthecar> car = game.engine().scene().find<controllthecar>();
        EXPECT_EQ(car->_car_settings, variant.settings);
        EXPECT_EQ(car->driftMultiplier(), variant.settings->_drift_value);
        car->inControl = true;  // No need to sit through 79 countdowns.
        game.engine().input().push(KeyEvent{Key::W, true});
        game.play(1);
        EXPECT_GT(car->object().get<RigidBody>()->speed(), 1) << variant.model;
    }
}

TEST(Garage, AnySelectionGivesOneCarThatIsTheSameOnShowAndInARace) {
    // Covers no selection at all, two wheel sets at once and two cars at once. Whatever is stored,
    // just one car with one set of wheels may come out.
    const struct {
        std::vector<const char*> keys;
        std::string car, wheels;
        int multiplayerId;
    } cases[] = {{{}, "tervo-0", "stock", 0},
                 {{"selectded_mitubishievo", "wheel_sport2", "wheel_chrome"}, "tervo-0", "chrome", 0},
                 {{"selectded_mitubishievo", "selectded_mazdarx82"}, "orrin-2", "stock", 5},
                 {{"selectded_mazdarx82", "selectded_truenoae86"}, "pico-0", "stock", 6}};
    for (const auto& [selected, car, wheels, multiplayerId] : cases) {
        SCOPED_TRACE(car);
        Visit game;
        for (const std::string_view scene : {"solo-beach", "menu", "garage"}) {
            // Booted so that the store can be filled; enter() then boots again and reads it.
            game.boot();
            game.store().eraseAll();
            // The values are odd on purpose: a negative float for a selection, text where cash is
            // a number, and the largest int as an upgrade. None of them may change which car
            // appears.
            for (const char* key : selected) game.store().setFloat(key, -1);
            game.store().setString(keys::cash.name, "much");
            game.store().set(keys::gripUpgrade, INT_MAX);
            // Passing data() works because these views cover whole string literals, which end in a
            // null.
            game.enter(scene.data());
            game.play(0.1);
            if (scene == "solo-beach") {
                EXPECT_THAT(game.carInRace(), isCar(car, wheels));
                continue;
            }
            EXPECT_TRUE(game.player().shown(fmt::format("on-show-{}-{}", car, wheels)));
            // The fallback of -1 tells a missing key from car 0, which is a valid id here.
            EXPECT_EQ(game.store().getInt(keys::garageCar.name, -1), multiplayerId);
            EXPECT_EQ(game.store().getInt(keys::roomCar.name, -1), multiplayerId);
        }
    }
}

}  // namespace
}  // namespace cs::playtest
