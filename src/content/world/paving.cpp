/*
 * Turns the tables of roads and yards into evenly spaced centre lines and rounded rectangles, and
 * answers what asphalt lies round a place. The constructor reads the yards, then rounds, resamples
 * and evens out each road and files its stretches in a grid of squares. `survey` reads the yards
 * and one square of that grid, while `nearestStation` searches the centre lines. `settle` moves
 * only the centre lines: the filed stretches keep their heights, so `survey` answers the same
 * before and after it.
 */
#include "content/world/paving.h"

#include <utility>

namespace cs {
namespace {

// Metres.
constexpr float idealSpacing = 5;
constexpr float flareLength = 22, flareWidth = 11;
constexpr float bearing = 42;  ///< How far from a centre line its height counts.
constexpr float squareSize = 30;

constexpr int squaresAcross = static_cast<int>(2 * worldExtent / squareSize);
constexpr int slopeEasing = 14;  ///< Points to either side over which a road's height is evened out.

int squareOf(float coordinate) {
    return std::clamp(static_cast<int>((coordinate + worldExtent) / squareSize), 0, squaresAcross - 1);
}

/// Adds the arc that rounds off `corner`, as short chords.
void addBend(std::vector<Vec2>& line, Vec2 before, Vec2 corner, Vec2 after, float radius) {
    constexpr int chords = 32;
    const Vec3 in = directionOf(atHeight(corner - before, 0)), out = directionOf(atHeight(after - corner, 0));
    const float turn = wrapDegrees(yawOf(out) - yawOf(in));
    // A bend takes at most half of the shorter side next to it, so that neighbouring bends cannot
    // overlap. A right angle of radius 50 starts 50 m before its corner; beside a side of 60 m,
    // `lead` becomes 30 and the arc's radius, `lead / slope`, shrinks to 30 as well.
    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    // The lower bound keeps the division by `slope` finite where the corner is nearly straight.
    const float slope = std::max(std::tan(radians(std::abs(turn)) / 2), 1e-3f);
    const float lead = std::min(radius * slope, room);
    const Vec3 spoke = glm::cross(in, axis::up) * std::copysign(lead / slope, turn);
    const Vec3 centre = atHeight(corner, 0) - in * lead - spoke;
    for (int i = 0; i <= chords; ++i) line.push_back(onPlan(centre + euler(0, turn * i / chords, 0) * spoke));
}

std::vector<Vec2> readLine(const Data& road, bool closed) {
    std::vector<Vec2> corners, line;
    for (const Data& corner : road["corners"].items(closed ? 3 : 2)) corners.push_back(readPlace(corner));
    const float radius = road["radius"].number(10, 500);
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!closed && (i == 0 || i + 1 == count))
            line.push_back(corners[i]);
        else
            addBend(line, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], radius);
    }
    if (closed) line.push_back(line.front());
    return line;
}

/// The mean of the heights round each point, over less and less road towards the ends, which stay put.
void evenOut(std::vector<Vec3>& line) {
    // The means are taken from a copy, or heights already evened out would leak into the next
    // ones.
    const std::vector<Vec3> rough = line;
    const int last = static_cast<int>(line.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The window stays symmetrical: of points 0 to 40, point 3 averages 0 to 6 and point 20
        // averages 6 to 34. Both ends of a loop keep the height of their common place, so it
        // closes without a step.
        const int radius = std::min({slopeEasing, i, last - i});
        float sum = 0;
        for (int j = i - radius; j <= i + radius; ++j) sum += rough[j].y;
        line[i].y = sum / (2 * radius + 1);
    }
}

WorldRoad readRoad(const std::string& name, const Data& data, const Paving::HeightAt& upland) {
    WorldRoad road{name, data["width"].number(8, 18), data.has("closed") && data["closed"].boolean()};
    const std::vector<Vec2> line = readLine(data, road.closed);
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));

    // A whole number of steps makes the last point fall on the line's end: 1002 m give 200 steps
    // of 5.01 m.
    const int steps = roundToInt(distances.back() / idealSpacing);
    if (steps < 2) data["corners"].fail("make too short a road");
    road.spacing = distances.back() / steps;
    for (std::size_t step = 0, i = 1; std::cmp_less_equal(step, steps); ++step) {
        const float along = step * road.spacing;
        while (i + 1 < line.size() && distances[i] < along) ++i;
        const Vec2 place = blend(line[i - 1], line[i], fraction(distances[i - 1], distances[i], along));
        road.centreLine.push_back(atHeight(place, upland(place)));
    }
    evenOut(road.centreLine);
    return road;
}

Yard readYard(const std::string& name, const Data& data, const Paving::HeightAt& upland) {
    const Vec2 centre = readPlace(data["centre"]);
    const std::vector<Data> sides = data["size"].items(2);
    const Vec2 size{sides[0].number(4, 1000), sides[1].number(4, 1000)};
    return {name, centre, size, data["rounding"].number(1, std::min(size.x, size.y) / 2), upland(centre)};
}

}  // namespace

Vec2 readPlace(const Data& place) {
    const std::vector<Data> both = place.items(2);
    return {both[0].number(-worldExtent, worldExtent), both[1].number(-worldExtent, worldExtent)};
}

Pose WorldRoad::poseAt(float along, float across) const {
    const auto pointAt = [&](float at) {
        const float index = (closed ? glm::mod(at, length()) : std::clamp(at, 0.0f, length())) / spacing;
        // At the very end `index` is that of the last point; stepping back one keeps `before + 1`
        // within the line.
        const std::size_t before = std::min(static_cast<std::size_t>(index), centreLine.size() - 2);
        return blend(centreLine[before], centreLine[before + 1], index - before);
    };
    // Far past the end of a through road, both points below would be clamped to the same one and
    // leave no direction; clamping first keeps them apart.
    const float onRoad = closed ? along : std::clamp(along, 0.0f, length());
    const Quat heading = lookRotation(pointAt(onRoad + spacing) - pointAt(onRoad - spacing));
    return {pointAt(onRoad) + heading * axis::right * across, heading};
}

float WorldRoad::edgeAt(float along) const {
    // A road 10 m wide has its edge at 16 m at its very end, at 7.75 m after 11 m, and at 5 m from
    // 22 m on.
    const float flare = closed ? 0 : fraction(flareLength, 0, std::min(along, length() - along));
    return width / 2 + flareWidth * flare * flare;
}

float Yard::clearance(Vec2 place) const {
    // Measures from a rectangle shrunk by `rounding`, then takes that off again, which rounds the
    // corners. With size 40 by 20 and rounding 5, a place (18, 9) from the centre is (3, 4) beyond
    // the shrunk one: 5 - 5 = 0, on the edge. The centre gives -10.
    const Vec2 beyond = glm::abs(place - centre) - size / 2.0f + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

std::vector<Vec2> Yard::outline(float outset) const {
    constexpr Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // The count follows from `rounding` alone: 20 m give 5 chords, so 6 points at each corner.
    // `outset` only lengthens the radius of the arcs, whose centres stay where they are.
    const int chords = std::max(2, roundToInt(rounding / 4));
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= chords; ++i) {
            const float angle = pi / 2 * (corner + fraction(0, chords, i));
            points.push_back(centre + corners[corner] * (size / 2.0f - rounding) +
                             Vec2(std::sin(angle), std::cos(angle)) * (rounding + outset));
        }
    }
    return points;
}

Paving::Paving(const Data& roadTable, const Data& yardTable, const HeightAt& upland)
    : squares_(squaresAcross * squaresAcross) {
    for (const std::string& name : yardTable.keys()) yards.push_back(readYard(name, yardTable[name], upland));
    for (const std::string& name : roadTable.keys()) {
        const WorldRoad& road = roads.emplace_back(readRoad(name, roadTable[name], upland));
        for (std::size_t i = 1; i < road.centreLine.size(); ++i) {
            const Vec3 from = road.centreLine[i - 1], to = road.centreLine[i];
            // The road is filed by its index, because `roads` may move its elements as it grows.
            file({onPlan(from), onPlan(to), (from.y + to.y) / 2, road.edgeAt((i - 1) * road.spacing),
                  road.edgeAt(i * road.spacing), roads.size() - 1});
        }
    }
    if (roads.empty()) roadTable.fail("is empty");
}

// Copies the stretch into each square within `bearing` of its middle along both axes, so that
// `survey` need look in one square only.
void Paving::file(const Stretch& stretch) {
    const Vec2 middle = (stretch.from + stretch.to) / 2.0f;
    for (int z = squareOf(middle.y - bearing); z <= squareOf(middle.y + bearing); ++z) {
        for (int x = squareOf(middle.x - bearing); x <= squareOf(middle.x + bearing); ++x)
            squares_[z * squaresAcross + x].push_back(stretch);
    }
}

void Paving::settle(const HeightAt& ground) {
    for (WorldRoad& road : roads) {
        for (Vec3& point : road.centreLine) point.y = ground(onPlan(point));
    }
}

Paving::Survey Paving::survey(Vec2 place, const WorldRoad* leftOut) const {
    Survey found;
    for (const Yard& yard : yards) {
        const float clearance = yard.clearance(place);
        // Assigns the whole survey, so the yards have to come before the roads, whose weights
        // would be wiped.
        if (clearance < found.clearance)
            found = {.clearance = clearance,
                     .yardShare = smoothstep(reach, 0, clearance),
                     .yardHeight = yard.height};
    }
    for (const Stretch& stretch : squares_[squareOf(place.y) * squaresAcross + squareOf(place.x)]) {
        const Vec2 gap = place - (stretch.from + stretch.to) / 2.0f;
        // Falls from 1 at the stretch's middle to 0 at `bearing`; the fourth power lets near
        // stretches dominate: at 21 m, 0.75 becomes 0.32.
        const float nearness = 1 - glm::dot(gap, gap) / (bearing * bearing);
        if (nearness <= 0 || &roads[stretch.road] == leftOut) continue;
        const float weight = nearness * nearness * nearness * nearness;
        found.weight += weight;
        found.weightedHeight += weight * stretch.height;

        const float share = nearestShare(stretch.from, stretch.to, place);
        const float aside = glm::distance(place, blend(stretch.from, stretch.to, share));
        // A flare widens the road sideways only, and not past its end.
        const float edge = share > 0 && share < 1 ? blend(stretch.fromEdge, stretch.toEdge, share)
                                                  : roads[stretch.road].width / 2;
        found.clearance = std::min(found.clearance, aside - edge);
    }
    return found;
}

Paving::Station Paving::nearestStation(Vec2 place) const {
    const WorldRoad* nearest = &roads.front();
    int index = 0;
    float least = INFINITY;
    for (const WorldRoad& road : roads) {
        for (int i = 0; i < std::ssize(road.centreLine); ++i) {
            const Vec2 gap = onPlan(road.centreLine[i]) - place;
            if (glm::dot(gap, gap) < least)
                std::tie(nearest, index, least) = std::tuple(&road, i, glm::dot(gap, gap));
        }
    }
    return {*nearest, index};
}

}  // namespace cs
