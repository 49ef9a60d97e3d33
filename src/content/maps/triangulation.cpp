#include "content/maps/triangulation.h"

#include <numeric>

namespace cs {
namespace {

using Point = glm::dvec2;
using Edge = std::pair<int, int>;

/// A triangle with the circle through its corners.
struct Cell {
    Triangle corners;
    Point centre;
    double squaredRadius;
};

Cell cellOf(Triangle corners, const std::vector<Point>& points) {
    const Point b = points[corners[1]] - points[corners[0]];
    const Point c = points[corners[2]] - points[corners[0]];
    const Point centre = (Point(c.y, -c.x) * glm::dot(b, b) - Point(b.y, -b.x) * glm::dot(c, c)) /
                         (2 * (b.x * c.y - b.y * c.x));
    return {corners, points[corners[0]] + centre, glm::dot(centre, centre)};
}

/// Adds a triangle to the hole whose rim this is. An edge that two triangles share is no part of it.
void widenHole(std::vector<Edge>& rim, Triangle corners) {
    for (int i = 0; i < 3; ++i) {
        const Edge edge{corners[i], corners[(i + 1) % 3]};
        if (std::erase(rim, Edge{edge.second, edge.first}) == 0) rim.push_back(edge);
    }
}

}  // namespace

// Bowyer and Watson's method, swept from left to right so that only the cells near the front are tested.
std::vector<Triangle> triangulate(std::span<const Vec2> input) {
    const int count = static_cast<int>(input.size());
    std::vector<int> order(input.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return input[i].x; });

    constexpr double far = 1e5;
    std::vector<Point> points(input.begin(), input.end());
    points.insert(points.end(), {{-far, -far}, {0, far}, {far, -far}});

    std::vector<Cell> open{cellOf({count, count + 1, count + 2}, points)};
    std::vector<Triangle> done;
    std::vector<Edge> rim;
    for (const int next : order) {
        rim.clear();
        std::erase_if(open, [&](const Cell& cell) {
            const Point gap = points[next] - cell.centre;
            const bool passed = gap.x > 0 && gap.x * gap.x > cell.squaredRadius;
            const bool broken = glm::dot(gap, gap) < cell.squaredRadius;
            if (passed) done.push_back(cell.corners);
            if (broken) widenHole(rim, cell.corners);
            return passed || broken;
        });
        for (const auto& [from, to] : rim) open.push_back(cellOf({from, to, next}, points));
    }
    for (const Cell& cell : open) done.push_back(cell.corners);
    std::erase_if(done, [&](Triangle corners) { return std::ranges::max(corners) >= count; });
    return done;
}

}  // namespace cs
