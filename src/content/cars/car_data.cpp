/*
 * Turns entries of a car's file, and of the drawings that cars share, into points, outlines,
 * decals and finishes. A flat drawing takes one path: its points are read, a placement moves them
 * onto the car, lines are widened into strokes, and a finish is looked up. Decals are placed as
 * written or fitted into a box, while paintwork is stretched over a body, which must therefore be
 * read first.
 */
#include "content/cars/car_data.h"

#include <fmt/ranges.h>

#include "content/cars/panels.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr float seamWidth = 0.014f;
// Shared by the `seam` finish and the door seams, so that both are the same darkened paint.
constexpr float seamShade = 0.45f;
constexpr int discSides = 10;

/// Where a point of a drawing lies on the car.
using Placement = std::function<Vec2(Vec2)>;

Outline rectangle(Vec2 a, Vec2 b) {
    return {a, {b.x, a.y}, b, {a.x, b.y}};
}

Outline strokeBetween(Vec2 a, Vec2 b, float width) {
    const Vec2 aside = glm::normalize(Vec2(a.y - b.y, b.x - a.x)) * (width / 2);
    return {a - aside, b - aside, b + aside, a + aside};
}

Outline readArea(const Data& data) {
    if (data.has("box")) {
        const auto [left, bottom, right, top] = readNumbers<4>(data["box"]);
        return rectangle({left, bottom}, {right, top});
    }
    if (!data.has("disc")) return readOutline(data["shape"]);
    const auto [x, y, radius] = readNumbers<3>(data["disc"]);
    Outline disc;
    for (int side = 0; side < discSides; ++side) {
        // Ten sides make steps of 36 degrees. The float comes first in the product, so nothing is
        // rounded to whole degrees.
        disc.push_back(Vec2(x, y) + around(360.0f * side / discSides) * radius);
    }
    return disc;
}

// The points are placed before they are widened, so a line keeps its width in metres however much
// the placement stretches the drawing. A line of n points gives n - 1 separate strokes, and
// anything else gives one outline.
std::vector<Outline> readOutlines(const Data& data, const Placement& place) {
    Outline points = data.has("line") ? readEach(data["line"].items(2), readPoint) : readArea(data);
    std::ranges::transform(points, points.begin(), place);
    if (!data.has("line")) return {points};

    const float width = data.has("width") ? data["width"].number(0.005f, 1) : seamWidth;
    std::vector<Outline> strokes;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Compares the placed points, so it also catches two that differ in the file but fall
        // together on the car. Either would leave `strokeBetween` without a direction.
        if (points[i - 1] == points[i]) data["line"].fail("must not repeat a point");
        strokes.push_back(strokeBetween(points[i - 1], points[i], width));
    }
    return strokes;
}

Data drawingNamed(const Data& family, const Data& name) {
    // Checked before the lookup, so that the error points at the name in the file and lists the
    // valid ones.
    if (!family.has(name.text()))
        name.fail("must be one of: " + fmt::to_string(fmt::join(family.keys(), ", ")));
    return family[name.text()];
}

/// Stretches the unit square over what `view` sees of the body.
Vec2 onBody(const BodyShape& body, CarView view, Vec2 unit) {
    const BodyShape::Station &nose = body.stations.front(), &tail = body.stations.back();
    // Taken at z = 0 for the whole car, so a stripe seen from the top keeps its distance from the
    // centre line where the body narrows.
    const float halfWidth = stationAt(body, 0).halfWidth;
    if (view == CarView::Top) return {unit.x * halfWidth, blend(tail.z, nose.z, unit.y)};
    if (view == CarView::Side) {
        // Across, 0 is the tail and 1 the nose. The height then runs from the floor to the belt at
        // that very z, so the drawing follows the body's lines.
        const BodyShape::Station station = stationAt(body, blend(tail.z, nose.z, unit.x));
        return {station.z, blend(station.floor, station.belt, unit.y)};
    }
    // The top may lie below the belt, so the higher of the two bounds the drawing.
    const BodyShape::Station& end = view == CarView::Front ? nose : tail;
    return {unit.x * halfWidth, blend(end.floor, std::max(end.top, end.belt), unit.y)};
}

}  // namespace

Vec2 readPoint(const Data& data) {
    const auto [x, y] = readNumbers<2>(data);
    return {x, y};
}

Outline readOutline(const Data& data) {
    Outline outline = readEach(data.items(3), readPoint);
    bool turnsLeft = false, turnsRight = false;
    // The sign of the cross product tells which way each corner turns, and the indices wrap round
    // to test the corners at the seam of the list. Either direction will do, but not both. A
    // corner that goes straight on counts as a right turn.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[(i + 1) % outline.size()];
        const Vec2 in = corner - outline[i], out = outline[(i + 2) % outline.size()] - corner;
        (in.x * out.y > in.y * out.x ? turnsLeft : turnsRight) = true;
    }
    if (turnsLeft && turnsRight) data.fail("must be convex");
    return outline;
}

BodyKit::Wing::Style readWingStyle(const Data& data) {
    using enum BodyKit::Wing::Style;
    return data.choice<BodyKit::Wing::Style>(
        {{"posts", Posts}, {"hoop", Hoop}, {"ducktail", Ducktail}, {"race", Race}, {"double", Double}});
}

std::vector<Decal> KitReader::decals(const Data& data, CarView view) const {
    if (!data.has("part")) return {{view, readOutlines(data, std::identity()), finish(data)}};

    const auto [left, bottom, right, top] = readNumbers<4>(data["box"]);
    // Maps the unit square onto the box: with a box of 0.2, 0.5, 0.6, 0.7 the point (0.5, 0.5)
    // lands on (0.4, 0.6).
    const Placement inBox = [from = Vec2(left, bottom), to = Vec2(right, top)](Vec2 unit) {
        return from + unit * (to - from);
    };
    return readEach(drawingNamed(shared["parts"], data["part"]).items(), [&](const Data& piece) {
        // A piece without its own `in` takes the finish of the table that places the part. The
        // whole table is swapped, so `glows` is read from the same place as the colour.
        return Decal{view, readOutlines(piece, inBox), finish(piece.has("in") ? piece : data)};
    });
}

std::vector<Decal> KitReader::paintwork(std::string_view family, const Data& name,
                                        const BodyShape& body) const {
    const Data drawing = drawingNamed(shared[family], name);
    std::vector<Decal> all;
    // Views that the drawing lacks are skipped. Within a view the pieces keep the order of the
    // file.
    for (const auto& [key, view] : carViews) {
        if (!drawing.has(key)) continue;
        const Placement place = std::bind_front(onBody, std::cref(body), view);
        for (const Data& piece : drawing[key].items()) {
            all.push_back({view, readOutlines(piece, place), finish(piece)});
        }
    }
    return all;
}

Finish KitReader::finish(const Data& table) const {
    using namespace finishes;
    const Data name = table["in"];
    // A literal colour may glow. For named finishes `glows` is not read, and only those built from
    // the palette change with the car.
    if (name.text().starts_with('#')) {
        return {table.has("glows") && table["glows"].boolean() ? lit : lacquer, name.color()};
    }
    return name.choice<Finish>({{"paint", paint(palette.paint)},
                                {"second", {lacquer, palette.second}},
                                {"third", {lacquer, palette.third}},
                                {"trim", trim},
                                {"hollow", hollow},
                                {"seam", paint(palette.paint, seamShade)},
                                {"carbon", carbon},
                                {"chrome", chrome},
                                {"glass", glass},
                                {"head_lamp", headLamp},
                                {"tail_lamp", tailLamp},
                                {"indicator", indicator}});
}

std::vector<Decal> readDoors(const Data& data, const BodyShape& body, Color paint) {
    std::vector<Decal> decals;
    for (const Data& edge : data.items(2)) {
        const BodyShape::Station at = stationAt(body, edge.number(-carReach, carReach));
        const Vec2 handle{at.z + 0.07f, blend(at.floor, at.belt, 0.78f)};
        // The first edge has no door ahead of it, so it gets a seam alone: three edges give three
        // seams and two handles. For an edge at z = -0.5 the handle runs from -0.43 to -0.28, on
        // the door in front of the seam.
        if (!decals.empty()) {
            decals.push_back(
                {CarView::Side, {rectangle(handle, handle + Vec2(0.15f, 0.03f))}, finishes::trim});
        }
        const Outline seam =
            strokeBetween({at.z - 0.02f, at.belt}, {at.z + 0.02f, at.floor + 0.1f}, seamWidth);
        decals.push_back({CarView::Side, {seam}, finishes::paint(paint, seamShade)});
    }
    return decals;
}

}  // namespace cs
