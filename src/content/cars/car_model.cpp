#include "content/cars/car_model.h"

#include <fmt/format.h>

#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr float reach = 4;  ///< Metres from the origin within which every part of a car lies.
constexpr float seamWidth = 0.014f;
constexpr int discSides = 10;

template <std::size_t count>
std::array<float, count> readNumbers(const Data& data, float low = -reach, float high = reach) {
    const std::vector<Data> items = data.items();
    if (items.size() != count) data.fail(fmt::format("must hold {} numbers", count));
    std::array<float, count> numbers{};
    std::ranges::transform(items, numbers.begin(), [&](const Data& item) { return item.number(low, high); });
    return numbers;
}

Vec2 readPoint(const Data& data) {
    const auto [x, y] = readNumbers<2>(data);
    return {x, y};
}

template <class Read>
auto readEach(const std::vector<Data>& items, Read read) {
    std::vector<std::invoke_result_t<Read, Data>> values;
    for (const Data& item : items) values.push_back(read(item));
    return values;
}

std::vector<Data> itemsIfAny(const Data& table, std::string_view key) {
    return table.has(key) ? table[key].items() : std::vector<Data>{};
}

/// Rows that each start with a z.
std::vector<Data> rowsFromFrontToBack(const Data& data, std::size_t atLeast) {
    const std::vector<Data> rows = data.items(atLeast);
    const auto zOf = [](const Data& row) { return row.items(1)[0].number(); };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (zOf(rows[i]) >= zOf(rows[i - 1])) rows[i].fail("must lie behind the row before it");
    }
    return rows;
}

Outline readOutline(const Data& data) {
    const Outline outline = readEach(data.items(3), readPoint);
    bool turnsLeft = false, turnsRight = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[(i + 1) % outline.size()];
        const Vec2 in = corner - outline[i], out = outline[(i + 2) % outline.size()] - corner;
        (in.x * out.y > in.y * out.x ? turnsLeft : turnsRight) = true;
    }
    if (turnsLeft && turnsRight) data.fail("must be convex");
    return outline;
}

BodyShape::Station readStation(const Data& data) {
    const auto [z, floor, belt, top, halfWidth] = readNumbers<5>(data);
    if (floor <= 0 || belt <= floor || top <= floor)
        data.fail("must have its floor between the road and its top");
    if (halfWidth < 0.3f) data.fail("must have a half width of at least 0.3");
    return {z, floor, belt, top, halfWidth};
}

BodyShape::PerLine readPerLine(const Data& data) {
    return readNumbers<BodyShape::lines.size()>(data, 0, 0.25f);
}

BodyShape::End readEnd(const Data& data) {
    return {data["sweep"].number(0, 0.5f), readPerLine(data["setback"])};
}

BodyShape readBody(const Data& data) {
    const BodyShape body{.stations = readEach(rowsFromFrontToBack(data["stations"], 2), readStation),
                         .tuck = readPerLine(data["tuck"]),
                         .nose = readEnd(data["nose"]),
                         .tail = readEnd(data["tail"]),
                         .archRadius = data["arch"].number(chassis::wheelRadius, 0.6f),
                         .flare = data["flare"].number(0.005f, 0.2f)};
    if (std::min(body.stations.front().z, -body.stations.back().z) <
        chassis::halfWheelbase + body.archRadius) {
        data["stations"].fail("must reach past both wheel arches");
    }
    return body;
}

CabinShape readCabin(const Data& data) {
    return {.roof = readEach(rowsFromFrontToBack(data["roof"], 4), readPoint),
            .lean = data["lean"].number(0, 0.8f),
            .windows = readEach(data["windows"].items(), readOutline)};
}

std::vector<Outline> readDecalOutlines(const Data& data) {
    if (data.has("box")) {
        const auto [left, bottom, right, top] = readNumbers<4>(data["box"]);
        return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    }
    if (data.has("disc")) {
        const auto [x, y, radius] = readNumbers<3>(data["disc"]);
        Outline disc;
        for (int side = 0; side < discSides; ++side) {
            disc.push_back(Vec2(x, y) + around(360.0f * side / discSides) * radius);
        }
        return {disc};
    }
    if (data.has("line")) {
        const std::vector<Vec2> points = readEach(data["line"].items(2), readPoint);
        const float width = data.has("width") ? data["width"].number(0.005f, 1) : seamWidth;
        std::vector<Outline> strokes;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 a = points[i - 1], b = points[i];
            if (a == b) data["line"].fail("must not repeat a point");
            const Vec2 aside = glm::normalize(Vec2(a.y - b.y, b.x - a.x)) * (width / 2);
            strokes.push_back({a - aside, b - aside, b + aside, a + aside});
        }
        return strokes;
    }
    return {readOutline(data["shape"])};
}

Finish readFinish(const Data& data, Color paint) {
    using namespace finishes;
    if (data.text().starts_with('#')) return {lacquer, data.color()};
    return data.choice<Finish>({{"paint", finishes::paint(paint)},
                                {"trim", trim},
                                {"hollow", hollow},
                                {"seam", finishes::paint(paint, 0.45f)},
                                {"carbon", carbon},
                                {"chrome", chrome},
                                {"glass", glass},
                                {"head_lamp", headLamp},
                                {"tail_lamp", tailLamp},
                                {"indicator", indicator}});
}

BodyKit::Scoop readScoop(const Data& data) {
    const auto [width, height, length] = readNumbers<3>(data["size"], 0.03f, 1.5f);
    return {data["z"].number(-reach, reach), {width, height, length}};
}

BodyKit::Exhaust readExhaust(const Data& data) {
    return {readPoint(data["at"]), data["radius"].number(0.02f, 0.1f)};
}

BodyKit readKit(const Data& data, Color paint) {
    BodyKit kit{.scoops = readEach(itemsIfAny(data, "scoops"), readScoop),
                .exhausts = readEach(data["exhausts"].items(1), readExhaust)};
    if (data.has("wing")) {
        const Data wing = data["wing"];
        kit.wing = {readPoint(wing["at"]), wing["half_span"].number(0.3f, 1.2f),
                    wing["chord"].number(0.1f, 0.6f)};
    }
    if (data.has("plate")) kit.plate = {data["plate"]["y"].number(0, reach), data["plate"]["text"].text()};
    if (data.has("splitter")) kit.splitter = data["splitter"].number(0, 0.3f);
    if (data.has("diffuser_fins")) kit.diffuserFins = data["diffuser_fins"].integer(0, 4);
    for (const Data& fitting : itemsIfAny(data, "fittings")) {
        kit.fittings.push_back({readFittingRings(fitting), readFinish(fitting["in"], paint)});
    }

    constexpr std::pair<std::string_view, CarView> views[] = {
        {"front", CarView::Front}, {"rear", CarView::Rear}, {"side", CarView::Side}, {"top", CarView::Top}};
    for (const auto& [key, view] : views) {
        for (const Data& decal : itemsIfAny(data, key)) {
            kit.decals.push_back({view, readDecalOutlines(decal), readFinish(decal["in"], paint)});
        }
    }
    return kit;
}

}  // namespace

CarModel readCarModel(std::string id, int level, const Data& file) {
    const Color paint = file["paint"].color();
    return {.id = std::move(id),
            .level = level,
            .paint = paint,
            .interior = {level, level, level},
            .body = readBody(file["body"]),
            .cabin = readCabin(file["cabin"]),
            .kit = readKit(file["kit"], paint)};
}

}  // namespace cs
