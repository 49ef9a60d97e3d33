/*
 * Builds a car model from its file, laid over the file that it names as its base, if any. Single
 * values of the car replace those of the base, while some lists are joined. The order matters: the
 * colours come first because the kit's finishes need them, then the body because doors and
 * paintwork are fitted to it, then the kit. Tuning comes last, since it alters the finished model.
 */
#include "content/cars/car_model.h"

#include "content/cars/car_data.h"
#include "content/cars/tuning.h"

namespace cs {
namespace {

/// A table of a car's file, over the same table of the file that it builds on.
struct Layers {
    // Never empty. With a single table, front and back are the same one, so the lookups need no
    // special case.
    std::vector<Data> tables;  ///< The base comes first.

    bool has(std::string_view key) const { return tables.back().has(key) || tables.front().has(key); }

    // The car's value replaces the base's whole, lists included: with 2.6 in the base and 2.5 in
    // the car, the result is 2.5. A key that neither has is looked up in the base.
    Data operator[](std::string_view key) const {
        return (tables.back().has(key) ? tables.back() : tables.front())[key];
    }

    // `otherwise` is returned as it is, without the range check.
    float numberOr(float otherwise, std::string_view key, float low, float high) const {
        return has(key) ? (*this)[key].number(low, high) : otherwise;
    }

    /// The table `key`, which the base must have.
    Layers within(std::string_view key) const {
        Layers inner;
        for (const Data& table : tables) {
            // The first table is taken unasked, which keeps `tables` from being empty. The car's
            // own is added only if it has the key.
            if (inner.tables.empty() || table.has(key)) inner.tables.push_back(table[key]);
        }
        return inner;
    }

    /// The items of the list `key` in every layer that has one.
    std::vector<Data> all(std::string_view key) const {
        // Joins where `operator[]` would replace: two items in the base and one in the car give
        // three. The base's come first, so the car's decals end up on top of them.
        std::vector<Data> items;
        for (const Data& table : tables) {
            if (table.has(key)) std::ranges::copy(table[key].items(), std::back_inserter(items));
        }
        return items;
    }
};

/// Rows that each start with a z.
std::vector<Data> rowsFromFrontToBack(const Data& data, std::size_t atLeast) {
    std::vector<Data> rows = data.items(atLeast);
    // Asks for at least one item before taking the first, so an empty row fails as bad data.
    const auto zOf = [](const Data& row) { return row.items(1)[0].number(); };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Equal values fail too: 2.1, 1.4, 1.4 is refused at the third row. `readBody` relies on
        // this order to take the first station as the nose and the last as the tail.
        if (zOf(rows[i]) >= zOf(rows[i - 1])) rows[i].fail("must lie behind the row before it");
    }
    return rows;
}

BodyShape::Station readStation(const Data& data) {
    const auto [z, floor, belt, top, halfWidth] = readNumbers<5>(data);
    // Belt and top are each held above the floor but not compared with each other, because a top
    // below the belt is allowed.
    if (floor <= 0 || belt <= floor || top <= floor)
        data.fail("must have its floor between the road and its top");
    if (halfWidth < 0.3f) data.fail("must have a half width of at least 0.3");
    return {z, floor, belt, top, halfWidth};
}

BodyShape::PerLine readPerLine(const Data& data) {
    // The count follows `BodyShape::lines`, so another line there means another number in each
    // `tuck` and `setback`.
    return readNumbers<BodyShape::lines.size()>(data, 0, 0.25f);
}

BodyShape::End readEnd(const Data& data) {
    return {data["sweep"].number(0, 0.5f), readPerLine(data["setback"])};
}

BodyShape readBody(const Layers& data) {
    // The file gives the full wheelbase and the model keeps half. The default is doubled first so
    // that the same division brings it back to 1.3.
    BodyShape body{.stations = readEach(rowsFromFrontToBack(data["stations"], 2), readStation),
                   .tuck = readPerLine(data["tuck"]),
                   .nose = readEnd(data["nose"]),
                   .tail = readEnd(data["tail"]),
                   .halfWheelbase = data.numberOr(2 * chassis::halfWheelbase, "wheelbase", 2.2f, 3.2f) / 2};
    if (data.has("wheel_radius")) body.wheelRadii = readNumbers<2>(data["wheel_radius"], 0.28f, 0.5f);
    if (data.has("open_wheels")) {
        // The arch radius and the flare stay 0 here, and the check below then only asks that the
        // body reach past the axles.
        body.openWheels = data["open_wheels"].number(0.7f, 1.3f);
    } else {
        // An arch must clear the larger wheel, so the wheel radii have to be settled by now. Radii
        // of 0.32 and 0.36 allow an arch from 0.36 to 0.6.
        body.archRadius = data["arch"].number(std::ranges::max(body.wheelRadii), 0.6f);
        body.flare = data["flare"].number(0.005f, 0.2f);
    }
    // The shorter end decides. With half a wheelbase of 1.3 and an arch of 0.4 both must lie
    // beyond 1.7, so a tail at -1.6 fails even if the nose is at 2.1.
    if (std::min(body.stations.front().z, -body.stations.back().z) <= body.halfWheelbase + body.archRadius) {
        data["stations"].fail("must reach past both wheel arches");
    }
    return body;
}

CabinShape readCabin(const Layers& data) {
    // Four points are the least that give a windscreen, a stretch of roof and a rear window.
    return {.roof = readEach(rowsFromFrontToBack(data["roof"], 4), readPoint),
            .lean = data["lean"].number(0, 0.8f),
            .windows = readEach(data["windows"].items(), readOutline)};
}

BodyKit::Scoop readScoop(const Data& data) {
    const auto [width, height, length] = readNumbers<3>(data["size"], 0.03f, 1.5f);
    return {data["z"].number(-carReach, carReach), {width, height, length}};
}

BodyKit::Exhaust readExhaust(const Data& data) {
    return {readPoint(data["at"]), data["radius"].number(0.02f, 0.1f)};
}

BodyKit::Wing readWing(const Data& data) {
    return {data.has("style") ? readWingStyle(data["style"]) : BodyKit::Wing::Style::Posts,
            readPoint(data["at"]), data["half_span"].number(0.3f, 1.2f), data["chord"].number(0.1f, 0.6f)};
}

BodyKit readKit(const Layers& data, const BodyShape& body, const KitReader& reader) {
    // Scoops, fittings and decals add to those of the base. Exhausts, wing, plate and doors
    // replace them.
    BodyKit kit{.scoops = readEach(data.all("scoops"), readScoop),
                .exhausts = readEach(data["exhausts"].items(1), readExhaust),
                .splitter = data.numberOr(0, "splitter", 0, 0.3f)};
    if (data.has("wing")) kit.wing = readWing(data["wing"]);
    if (data.has("plate")) kit.plate = {data["plate"]["y"].number(0, carReach), data["plate"]["text"].text()};
    if (data.has("diffuser_fins")) kit.diffuserFins = data["diffuser_fins"].integer(0, 4);
    for (const Data& fitting : data.all("fittings")) {
        kit.fittings.push_back({readFittingRings(fitting), reader.finish(fitting)});
    }
    // Assigns the list rather than adding to it, so it must run before the loop below. The seams
    // thus lie under the decals of each view.
    if (data.has("doors")) kit.decals = readDoors(data["doors"], body, reader.palette.paint);
    for (const auto& [key, view] : carViews) {
        for (const Data& decal : data.all(key)) {
            std::ranges::copy(reader.decals(decal, view), std::back_inserter(kit.decals));
        }
    }
    return kit;
}

InteriorChoice readInterior(const Data& data) {
    const auto [dashboard, steeringWheel, seats] = readNumbers<3>(data, 0, InteriorChoice::raciest);
    // The casts drop any fraction, so 1.7 picks variant 1.
    return {static_cast<int>(dashboard), static_cast<int>(steeringWheel), static_cast<int>(seats)};
}

void readTuning(CarModel& model, const Layers& data, const KitReader& reader) {
    // `always` sets which kit is fitted, whatever level was asked for, and leaves `model.level` as
    // it was. Level 0 fits nothing.
    const int level = data.has("always") ? data["always"].integer(0, 2) : model.level;
    if (level == 1) {
        model.kit.paintwork = reader.paintwork("stripes", data["stripes"], model.body);
        fitStreetKit(model);
    } else if (level == 2) {
        model.kit.paintwork = reader.paintwork("liveries", data["livery"], model.body);
        fitRaceKit(model, readWingStyle(data["wing"]));
        // Needs a wing to be present already, so it must stay behind `fitRaceKit`, which is given
        // the wing's style.
        if (data.has("wing_at")) model.kit.wing->at = readPoint(data["wing_at"]);
        // Without an entry the drop keeps the value that it has by this point. A negative one
        // raises the body.
        model.body.drop = data.numberOr(model.body.drop, "drop", -0.15f, 0.08f);
    }
}

}  // namespace

CarModel readCarModel(std::string id, int level, const Data& file, Resources& resources) {
    Layers car{{file}};
    // The base goes first, as `Layers` expects. Only one step is taken: a `base` entry inside that
    // file is not followed.
    if (file.has("base")) car.tables = {resources.data("cars/" + file["base"].text()), file};
    const Layers tuning = car.within("tuning");
    // The second and third colours are read at every level, so `tuning` must supply them even for
    // a stock car.
    const KitReader reader{{car["paint"].color(), tuning["second"].color(), tuning["third"].color()},
                           resources.data("car_parts")};

    CarModel model{.id = std::move(id),
                   .level = level,
                   .palette = reader.palette,
                   .interior = car.has("interior") ? readInterior(car["interior"]) : InteriorChoice{},
                   .body = readBody(car.within("body")),
                   .cabin = readCabin(car.within("cabin"))};
    model.kit = readKit(car.within("kit"), model.body, reader);
    readTuning(model, tuning, reader);
    return model;
}

}  // namespace cs
