#include "content/cars/panels.h"

#include <span>

namespace cs {
namespace {

using Station = BodyShape::Station;
using Row = std::vector<Vec3>;

/// A line that runs along the deck, as shares of the half width and of the rise from the belt to the top.
struct DeckLine {
    float width, rise;
};
constexpr DeckLine deckLines[] = {{1, 0}, {0.84f, 0.5f}, {0.46f, 0.88f}, {0, 1}};
constexpr std::size_t beltLine = BodyShape::lines.size() - 1;

constexpr float sillWidth = 0.025f;  ///< Of the ledge between the belt and the side windows.
constexpr float screenBow = 0.2f;  ///< How far the foot of a screen curves round towards the cabin's middle.

/// A point of a cross-section: on `line` of the flank, or that far in from it under a deck line.
Vec3 bodyPoint(const BodyShape& body, const Station& station, std::size_t line, DeckLine across) {
    const float crown = station.top - station.belt;
    const float rise = crown < 0 && across.rise > 0 ? crown : crown * across.rise;
    const float x = (station.halfWidth - body.tuck[line]) * across.width;
    const float y = blend(station.floor, station.belt + rise, BodyShape::lines[line]);

    // The sections are flat at the axles and take on the shape of the nose or the tail towards the ends.
    const bool front = station.z > 0;
    const BodyShape::End& end = front ? body.nose : body.tail;
    const float tip = front ? body.stations.front().z : -body.stations.back().z;
    const float back = fraction(body.halfWheelbase, tip, std::abs(station.z)) *
                       (end.setback[line] + end.sweep * std::pow(across.width, 2.5f));
    return {x, y, station.z + (front ? -back : back)};
}

Shell::Grid wallGrid(const BodyShape& body) {
    Shell::Grid grid;
    const auto addRow = [&](const Station& station, DeckLine across) {
        Row& row = grid.emplace_back();
        for (std::size_t line = 0; line <= beltLine; ++line)
            row.push_back(bodyPoint(body, station, line, across));
    };
    const auto inner = std::span(deckLines).subspan(1);
    for (auto across = inner.rbegin(); across != inner.rend(); ++across)
        addRow(body.stations.front(), *across);
    for (const Station& station : body.stations) addRow(station, deckLines[0]);
    for (const DeckLine across : inner) addRow(body.stations.back(), across);
    return grid;
}

Shell::Grid deckGrid(const BodyShape& body) {
    Shell::Grid grid;
    for (const Station& station : body.stations) {
        Row& row = grid.emplace_back();
        for (const DeckLine across : deckLines) row.push_back(bodyPoint(body, station, beltLine, across));
    }
    return grid;
}

/// Each row runs from the sill over the two edges of the rail to the centre line.
Shell::Grid cabinGrid(const BodyShape& body, const CabinShape& cabin) {
    Shell::Grid grid;
    for (const Vec2 ridge : cabin.roof) {
        const float bow = screenBow * (2 * fraction(cabin.roof.back().x, cabin.roof.front().x, ridge.x) - 1);
        const Station station = stationAt(body, ridge.x - bow);
        const Vec2 sill{station.halfWidth - body.tuck[beltLine] - sillWidth, station.belt};
        const float glassHeight = std::max(ridge.y - 0.095f - sill.y, 0.0f);
        const Vec2 eave = sill + Vec2(-cabin.lean, 1) * glassHeight;
        const Vec2 rail{eave.x - 0.06f, ridge.y - 0.04f};

        Row& row = grid.emplace_back();
        for (const Vec2 point : {sill, eave, rail, Vec2(rail.x * 0.55f, ridge.y - 0.01f), Vec2(0, ridge.y)}) {
            const float out = std::min(point.x / eave.x, 1.0f);
            row.emplace_back(point, ridge.x - bow * out * out);
        }
    }
    return grid;
}

Shell::Grid columns(const Shell::Grid& grid, int first, int last) {
    Shell::Grid part;
    for (const Row& row : grid) part.emplace_back(row.begin() + first, row.begin() + last + 1);
    return part;
}

/// The sheet between two shares of the way from one row to another.
Shell strip(const Row& from, const Row& to, float start, float end) {
    Shell::Grid grid(2);
    for (std::size_t i = 0; i < from.size(); ++i) {
        grid[0].push_back(blend(from[i], to[i], start));
        grid[1].push_back(blend(from[i], to[i], end));
    }
    return Shell(grid);
}

}  // namespace

Panels::Panels(const BodyShape& body, const CabinShape& cabin) : deck(deckGrid(body)) {
    const Shell::Grid lower = wallGrid(body);
    walls = Shell(lower);
    for (const Row& row : lower) hem.push_back(row.front());

    const Shell::Grid upper = cabinGrid(body, cabin);
    cabinSide = Shell(columns(upper, 0, 1));
    roof = Shell(columns(upper, 1, 2));
    for (const Row& row : upper) rail.push_back((row[1] + row[2]) / 2.0f);

    const Shell::Grid top = columns(upper, 2, 4);
    roof += Shell({top.begin() + 1, top.end() - 1});
    for (const std::size_t row : {std::size_t{0}, top.size() - 2}) {
        constexpr float frame = 0.08f;
        screenFrames += strip(top[row], top[row + 1], 0, frame);
        screens += strip(top[row], top[row + 1], frame, 1 - frame);
        screenFrames += strip(top[row], top[row + 1], 1 - frame, 1);
    }
}

float Panels::heightAt(Vec2 at) const {
    float height = 0;
    for (const Shell* shell : {&deck, &roof, &screens, &screenFrames}) {
        height = std::max(height, shell->pointAt(CarView::Top, at).value_or(Vec3()).y);
    }
    return height > 0 ? height : rail.back().y;
}

BodyShape::Station stationAt(const BodyShape& body, float z) {
    const auto behind = std::find_if(body.stations.begin() + 1, body.stations.end() - 1,
                                     [&](const Station& station) { return station.z <= z; });
    const Station &a = behind[-1], &b = *behind;
    const float t = fraction(a.z, b.z, z);
    return {z, blend(a.floor, b.floor, t), blend(a.belt, b.belt, t), blend(a.top, b.top, t),
            blend(a.halfWidth, b.halfWidth, t)};
}

}  // namespace cs
