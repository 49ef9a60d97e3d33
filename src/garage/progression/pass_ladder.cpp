/*
 * Reads the race pass's prizes from a data file and checks them as it goes, so that a finished
 * ladder has exactly ten levels, no repeated claim key and no car without an ownership key.
 * `racePassLadder` builds it through the engine's assets.
 */
#include "garage/progression/pass_ladder.h"

#include <set>

#include "garage/progression/race_pass.h"
#include "platform/engine.h"

namespace cs {

namespace {

RacePassPrize readPrize(const Data& entry, const Catalogue& cars) {
    RacePassPrize prize{entry["claimed"].text()};
    // Cash takes precedence: an entry with both is read as cash, and its car is ignored.
    if (entry.has("cash")) {
        prize.cash = entry["cash"].integer(1);
        return prize;
    }
    const Data id = entry["car"];
    const CatalogueModel* model = nullptr;
    try {
        model = &cars.model(id.text());
    } catch (const std::out_of_range&) {
        id.fail("names no car of the catalogue");
    }
    const Data level = entry["level"];
    // This points into the catalogue, which is why the ladder holds that catalogue as a member.
    prize.car = &model->levels[level.integer(0, model->levels.count() - 1)];
    if (prize.car->ownershipKey.empty()) level.fail("names a car that every player owns");
    return prize;
}

}  // namespace

RacePassLadder::RacePassLadder(const Data& file, Asset<Catalogue> cars) : catalogue(std::move(cars)) {
    const Data list = file["level"];
    // One set serves both rows and all levels, since claiming one prize would otherwise mark
    // another as claimed too.
    std::set<std::string> markers;
    for (const Data& entry : list.items(MainRacePassScript::prizeLevels)) {
        auto& level = levels.emplace_back();
        level[Free] = readPrize(entry["free"], *catalogue);
        level[Elite] = readPrize(entry["elite"], *catalogue);
        for (const RacePassPrize& prize : level) {
            if (!markers.insert(prize.claimed).second) entry.fail("repeats a `claimed` key");
        }
    }
    if (levels.count() != MainRacePassScript::prizeLevels) list.fail("needs ten levels");
}

Asset<RacePassLadder> racePassLadder(Engine& engine) {
    return engine.assets().get<RacePassLadder>(
        "race pass", [&] { return RacePassLadder(engine.resources().data("pass"), catalogue(engine)); });
}

}  // namespace cs
