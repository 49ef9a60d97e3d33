#include <set>

#include <gmock/gmock.h>

#include "common/keys.h"
#include "garage/catalogue/catalogue.h"
#include "garage/progression/achievements.h"
#include "garage/progression/pass_ladder.h"
#include "platform/core/data.h"
#include "platform/engine.h"
#include "platform/ui/input_field.h"
#include "scenes/menu/goods.h"
#include "support/front_game.h"

namespace cs {
namespace {

/// Every ownership key that a shop sells or a prize can give, gathered from where the game reads them.
std::set<std::string> obtainableKeys(FrontGame& game) {
    Engine& engine = game.engine();
    const Asset<Catalogue> cars = catalogue(engine);
    std::set<std::string> keys;

    // The car and wheel shops, and the dealer, which sells what the car shop does.
    for (const CarVariant& car : cars->variants) {
        if (car.price) keys.insert(car.ownershipKey);
    }
    for (const WheelSet& wheels : cars->wheels) {
        if (wheels.price) keys.insert(wheels.ownershipKey);
    }

    for (const auto& level : racePassLadder(engine)->levels) {
        for (const RacePassPrize& prize : level) {
            if (prize.car) keys.insert(prize.car->ownershipKey);
        }
    }

    const auto addGoods = [&](const Data& entries) {
        for (const Data& entry : entries.items(1)) {
            const Goods goods = readGoods(engine, entry);
            if (!goods.counted()) keys.insert(goods.key);
        }
    };
    addGoods(engine.resources().data("market")["item"]);
    addGoods(engine.resources().data("cases")["prize"]);

    for (const Achievement* achievement : {&achievements::champion, &achievements::legend,
                                           &achievements::elite, &achievements::rich, &achievements::profi}) {
        if (!achievement->itemPrize.name.empty()) keys.insert(std::string(achievement->itemPrize.name));
    }

    // The promo codes, as a player types them.
    game.press("shop");
    game.press("promo");
    for (const char* code :
         {"GOLD_BEGIN", "OPEN_TRACK_KEY", "BLUEFOX_STREAMER_Q", "WHITE250QYTOVERDAL", "ZUMA"}) {
        game.shown("promo-code")->get<InputField>()->setText(code);
        game.press("promo-apply");
    }

    // The candy shop, with candy enough for all it sells, one level of the hot rod after the other.
    for (const StoreKey<int>& candy : keys::candy) game.store().set(candy, 1000);
    game.press("events");
    for (const char* offer : {"buy-hot-rod-0", "buy-hot-rod-1", "buy-hot-rod-2", "buy-supercar"})
        game.press(offer);

    for (const CarVariant& car : cars->variants) {
        if (game.store().has(car.ownershipKey)) keys.insert(car.ownershipKey);
    }
    return keys;
}

TEST(Obtainable, EveryCarAndWheelSetHasAWayToBeOwned) {
    FrontGame game("menu");
    const std::set<std::string> obtainable = obtainableKeys(game);

    std::vector<std::string> missing;
    const Asset<Catalogue> cars = catalogue(game.engine());
    for (const CarVariant& car : cars->variants) {
        if (!car.ownershipKey.empty() && !obtainable.contains(car.ownershipKey)) missing.push_back(car.model);
    }
    for (const WheelSet& wheels : cars->wheels) {
        if (!wheels.ownershipKey.empty() && !obtainable.contains(wheels.ownershipKey)) {
            missing.push_back(wheels.type);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace cs
