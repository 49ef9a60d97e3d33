/*
 * Holds a curved panel as a list of flat, convex faces and clips them against outlines drawn in
 * one of four views. The constructor makes the faces and their smoothed normals from a grid.
 * Projecting, cutting and probing all rest on one step that keeps the part of a face to the left
 * of a line, and repeat it for each edge of the outline. Slivers are dropped on the way, so each
 * stored face has an area and thus a usable normal.
 */
#include "content/cars/shell.h"

#include <array>

namespace cs {
namespace {

constexpr float creaseCosine = 0.93f;  ///< Facets that meet at more than about 21 degrees show an edge.
constexpr float flatness = 0.0015f;    ///< Metres by which a quad may be twisted and still count as flat.
constexpr float leastArea = 1e-6f;     ///< Square metres.
constexpr float leastFacing = 0.12f;   ///< Cosine. A view does not draw on what it only grazes.

Vec3 towardsViewer(CarView view) {
    // In the order of `CarView`, whose value is the index.
    constexpr Vec3 directions[] = {{0, 0, 1}, {0, 0, -1}, axis::right, axis::up};
    return directions[static_cast<int>(view)];
}

// Drops the axis that the view looks along. Front and rear share the same (x, y), so an outline is
// not mirrored between them.
Vec2 seenFrom(CarView view, Vec3 point) {
    if (view == CarView::Side) return {point.z, point.y};
    return {point.x, view == CarView::Top ? point.z : point.y};
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The same outline, with its inside to the left of each edge.
Outline leftHanded(Outline outline) {
    float area = 0;
    // Adds up twice the signed area, which comes out negative when the corners run clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Along the face's normal, and as long as the face is large.
Vec3 areaOf(const auto& face) {
    Vec3 area{};
    // With fewer than three corners the loop does not run and the area is zero, so an empty face
    // counts as a sliver.
    for (std::size_t i = 2; i < face.size(); ++i) {
        area += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    }
    return area / 2.0f;
}

bool isSliver(const auto& face) {
    return glm::length(areaOf(face)) < leastArea;
}

Vec3 facetNormal(const Shell::Grid& grid, std::size_t i, std::size_t j) {
    // Callers pass i - 1 and j - 1, which wrap to a huge value at 0, so this one test covers all
    // four borders. The zero vector then fails the crease test and adds nothing.
    if (i >= grid.size() - 1 || j >= grid[0].size() - 1) return {};
    // The cross product of the diagonals gives a normal even for a quad that is twisted.
    return directionOf(glm::cross(grid[i + 1][j + 1] - grid[i][j], grid[i][j + 1] - grid[i + 1][j]));
}

/// The normal at `grid[i][j]`, for a facet there whose own is `facet`.
Vec3 smoothNormal(const Shell::Grid& grid, std::size_t i, std::size_t j, Vec3 facet) {
    Vec3 sum{};
    for (const std::size_t row : {i - 1, i}) {
        for (const std::size_t column : {j - 1, j}) {
            const Vec3 neighbour = facetNormal(grid, row, column);
            if (glm::dot(neighbour, facet) > creaseCosine) sum += neighbour;
        }
    }
    if (grid[i][j].x == 0) sum.x = 0;  // The left half goes on from here.
    return directionOf(sum);
}

}  // namespace

Shell::Shell(const Grid& grid) {
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        for (std::size_t j = 0; j + 1 < grid[i].size(); ++j) {
            const Vec3 facet = facetNormal(grid, i, j);
            const auto corner = [&](std::size_t row, std::size_t column) {
                return Corner{grid[row][column], smoothNormal(grid, row, column, facet)};
            };
            const Corner a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                         d = corner(i, j + 1);
            // The facet's normal is square to both diagonals, so the distance of b from a along it
            // is the gap between them. A quad with more twist is split along a-c, since clipping
            // needs flat faces.
            if (std::abs(glm::dot(b.position - a.position, facet)) < flatness) {
                faces_.push_back({a, b, c, d});
            } else {
                faces_.insert(faces_.end(), {{a, b, c}, {a, c, d}});
            }
        }
    }
    std::erase_if(faces_, isSliver<Face>);
}

Shell& Shell::operator+=(const Shell& other) {
    faces_.insert(faces_.end(), other.faces_.begin(), other.faces_.end());
    return *this;
}

Shell Shell::within(CarView view, const Outline& outline, float lift) const {
    const Outline edge = leftHanded(outline);
    Shell patch;
    for (const Face& whole : faces_) {
        if (!faces(whole, view)) continue;
        // Starts with the edge that closes the outline, from its last point to its first. Once a
        // face is clipped to nothing, the later steps leave it empty.
        Face face = leftOf(whole, view, edge.back(), edge.front());
        for (std::size_t i = 1; i < edge.size(); ++i) face = leftOf(face, view, edge[i - 1], edge[i]);
        // Lifts along the view's axis and not the face's normal, so the patch keeps its outline as
        // seen from there.
        for (Corner& corner : face) corner.position += towardsViewer(view) * lift;
        if (!face.empty()) patch.faces_.push_back(std::move(face));
    }
    return patch;
}

void Shell::cut(CarView view, const Outline& outline) {
    const Outline edge = leftHanded(outline);
    std::vector<Face> kept;
    for (const Face& whole : faces_) {
        std::vector<Face> outside;
        Face inside = faces(whole, view) ? whole : Face{};
        for (std::size_t i = 0; i < edge.size(); ++i) {
            const Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
            // Peels off what lies outside this edge, by clipping against the edge reversed, and
            // passes the rest to the next edge. The pieces therefore do not overlap, and what
            // remains at the end is the hole.
            if (Face piece = leftOf(inside, view, b, a); !piece.empty()) outside.push_back(std::move(piece));
            inside = leftOf(inside, view, a, b);
        }
        // The outline missed this face or the view does not see it, so it goes back whole and not
        // in pieces.
        if (inside.empty()) outside = {whole};
        kept.insert(kept.end(), outside.begin(), outside.end());
    }
    faces_ = std::move(kept);
}

std::optional<Vec3> Shell::pointAt(CarView view, Vec2 at) const {
    constexpr float reach = 0.004f;
    // Probes with a small triangle around the point. Its area in the view is 0.008 * 0.008 / 2 =
    // 0.000032, well above `leastArea`. The answer is a corner of the first face hit, so it can
    // lie a few millimetres off `at`.
    const Shell spot = within(view, {at + Vec2(reach, 0), at + Vec2(-reach, reach), at - reach}, 0);
    if (spot.faces_.empty()) return std::nullopt;
    return spot.faces_[0][0].position;
}

void Shell::addTo(MeshBuilder& mesh, const Finish& finish) const {
    const bool glows = finish.material.shading == Material::Shading::Unlit;
    addTo(mesh, finish.material, [&](float y) {
        // From 0.7 of the colour at y = 0.1 to all of it at 0.75, so 0.85 at 0.425.
        return finish.color.shaded(glows ? 1 : blend(0.7f, 1.0f, fraction(0.1f, 0.75f, y)));
    });
}

void Shell::addTo(MeshBuilder& mesh, const Material& material,
                  const std::function<Color(float y)>& colorAt) const {
    const auto vertex = [&](const Corner& corner) {
        return Mesh::Vertex{corner.position, corner.normal, colorAt(corner.position.y)};
    };
    mesh.use(material);
    for (const Face& face : faces_) {
        // A fan from the first corner fills the face, which works because faces are convex.
        for (std::size_t i = 2; i < face.size(); ++i) {
            if (isSliver(std::array{face[0], face[i - 1], face[i]})) continue;
            mesh.triangle(vertex(face[0]), vertex(face[i - 1]), vertex(face[i]));
        }
    }
}

bool Shell::faces(const Face& face, CarView view) {
    return glm::dot(glm::normalize(areaOf(face)), towardsViewer(view)) > leastFacing;
}

Shell::Face Shell::leftOf(const Face& face, CarView view, Vec2 a, Vec2 b) {
    const auto side = [&](const Corner& corner) { return cross(b - a, seenFrom(view, corner.position) - a); };
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Corner &from = face[i], &to = face[(i + 1) % face.size()];
        if (side(from) >= 0) kept.push_back(from);
        // A corner exactly on the line gives a product of zero, so it is kept once and adds no
        // crossing. For sides 3 and -1 the crossing lies at t = 0.75.
        if (side(from) * side(to) < 0) {
            const float t = fraction(side(from), side(to), 0);
            kept.push_back({blend(from.position, to.position, t), blend(from.normal, to.normal, t)});
        }
    }
    return isSliver(kept) ? Face{} : kept;
}

}  // namespace cs
