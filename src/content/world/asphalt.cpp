/*
 * Builds the meshes of roads and yards, as chunks that pair a detailed mesh for near range with a
 * coarser one. A road is sampled into cross-sections, and strips are laid between neighbouring
 * ones; a yard is drawn whole, in its own frame. `buildAsphalt` runs a builder for each road and
 * yard and gives it a depth of its own, so that overlapping surfaces do not share a plane. Depths
 * count downwards: paint lies on top, then yards, roads and shoulders.
 */
#include "content/world/asphalt.h"

#include "content/maps/landform.h"
#include "content/props/parts.h"
#include "platform/core/random.h"

namespace cs {
namespace {

// Roads and yards overlap where they meet, so each lies at a depth of its own: all just under the surface
// that is driven on, where they hide no shadows or skid marks. Metres.
constexpr float paintDepth = 0.002f;
constexpr float yardDepth = 0.008f;
constexpr float roadDepth = 0.028f;
// There is room for 20 yards, at 8 to 27 mm, before the next would share the first road's 28 mm,
// and for 22 roads, at 28 to 49 mm, before the next would reach the shoulders.
constexpr float layerGap = 0.001f;
constexpr float shoulderDepth = 0.05f, shoulderFootDepth = 0.1f;

// Metres.
constexpr float lineWidth = 0.26f;
constexpr float shoulderWidth = 1.4f;
constexpr float kerbRadius = 70;  ///< Tighter bends have kerbs.
constexpr float slabSize = 10;
constexpr float nearRange = 150;

// Keep it even. Dashes go on every second span, counted from the chunk's start, so with 15 spans
// the last of one chunk and the first of the next would both have one.
constexpr int rowsPerChunk = 16;

struct Palette {
    explicit Palette(const Data& colors)
        : asphalt(colors["asphalt"].color()),
          rubber(colors["rubber"].color()),
          line(colors["line"].color()),
          dash(colors["dash"].color()),
          kerb(colors["kerb"].color()),
          shoulder(colors["shoulder"].color()) {}

    Color asphalt, rubber, line, dash, kerb, shoulder;
};

// Builds one road, a chunk at a time. `build` keeps nothing between calls, so chunks may be built
// in any order.
class RoadBuilder {
public:
    RoadBuilder(const WorldData& world, const Palette& colors, const WorldRoad& road, float depth)
        : world_(world), colors_(colors), road_(road), depth_(depth) {}

    // Takes the rows from `first` to `end`, both included, so that neighbouring chunks share a row
    // and meet without a gap.
    Scenery::Chunk build(int first, int end) const {
        MeshBuilder near, far;
        std::vector<Row> rows;
        for (int i = first; i <= end; ++i) rows.push_back(rowAt(i * road_.spacing));
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            addSurface(near, rows[i], rows[i + 1]);
            for (const int side : {0, 1}) addSide(near, rows[i], rows[i + 1], side);
            if (i % 2) continue;
            addDash(near, rows[i], rows[i + 1]);
            // A far strip spans two rows at once. Where the number of spans is odd, the last strip
            // is cut short at the final row: with 8 rows it runs from row 6 to row 7.
            addFar(far, rows[i], rows[std::min(i + 2, rows.size() - 1)]);
        }
        return {{{makeAsset(near.build()), nearRange}, {makeAsset(far.build())}}};
    }

private:
    /// A cross-section, on the ground. Pairs are left and right.
    struct Row {
        Vec3 middle, right;
        std::array<Vec3, 2> edges, feet;
        bool isKerbed;
    };

    Row rowAt(float along) const {
        const Pose pose = road_.poseAt(along);
        const auto at = [&](float across) {
            return world_.onGround(onPlan(pose.toWorld(axis::right * across)));
        };
        const float edge = road_.edgeAt(along), foot = edge + shoulderWidth;
        // The sine of the angle turned in one spacing, which is about spacing / radius. With a
        // spacing of 2 m, a 50 m bend gives 0.04, and 0.04 * 70 = 2.8 is over 2, so it has a kerb;
        // a 100 m bend gives 1.4 and has none.
        const float turn = glm::dot(road_.poseAt(along + road_.spacing).forward(), pose.right());
        return {pose.position,
                pose.right(),
                {at(-edge), at(edge)},
                {at(-foot), at(foot)},
                std::abs(turn) * kerbRadius > road_.spacing};
    }

    // One end is enough, so a span that runs into a junction loses its markings over its whole
    // length.
    bool isInJunction(Vec3 from, Vec3 to) const {
        return std::ranges::any_of(std::array{from, to}, [&](Vec3 point) {
            return world_.paving.survey(onPlan(point), &road_).clearance < lineWidth;
        });
    }

    /// Between two rails that run along the road, in either order.
    static void addStrip(MeshBuilder& mesh, std::array<Mesh::Vertex, 4> corners) {
        // The corners must go round the outline, as the strip is split from a to c. If that would
        // make it face down, swapping b and d turns it over, so callers need not care which side
        // of the road they are on.
        auto& [a, b, c, d] = corners;
        if (glm::cross(b.position - a.position, c.position - a.position).y < 0) std::swap(b, d);
        mesh.triangle(a, b, c);
        mesh.triangle(a, c, d);
    }

    static Mesh::Vertex sunk(Vec3 point, float depth, Color color) {
        return {point - axis::up * depth, axis::up, color};
    }

    /// The mottle is what shows the speed on an empty stretch.
    Mesh::Vertex asphalt(Vec3 point) const {
        // Depends only on the place, so spans and chunks that share a point give it the same shade
        // and show no seam.
        const float tone = 0.84f + 0.2f * noiseAt(onPlan(point), 17) + 0.12f * noiseAt(onPlan(point), 2.3f);
        return sunk(point, depth_, colors_.asphalt.shaded(tone));
    }

    void addSurface(MeshBuilder& mesh, const Row& from, const Row& to) const {
        for (const int side : {0, 1})
            addStrip(mesh, {asphalt(from.middle), asphalt(to.middle), asphalt(to.edges[side]),
                            asphalt(from.edges[side])});
    }

    static void addLine(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 fromAside, Vec3 toAside, Color color) {
        // Uses the paint's depth and not the road's, so lines lie above the asphalt whichever
        // layer the road has.
        const auto paint = [&](Vec3 point) { return sunk(point, paintDepth, color); };
        addStrip(mesh, {paint(from), paint(to), paint(to + toAside), paint(from + fromAside)});
    }

    void addDash(MeshBuilder& mesh, const Row& from, const Row& to) const {
        if (isInJunction(from.middle, to.middle)) return;
        const Vec3 aside = from.right * lineWidth;
        // Covers the first 70% of a span, and the next span has none: with a spacing of 10 m, 7 m
        // of paint and then 13 m bare.
        addLine(mesh, from.middle - aside / 2.0f, blend(from.middle, to.middle, 0.7f) - aside / 2.0f, aside,
                aside, colors_.dash);
    }

    // `shares` picks the part of the span, along the road, that gets `color`. The edge is sunk
    // below the asphalt, so the strip starts beneath the road's surface.
    static void addShoulder(MeshBuilder& mesh, const Row& from, const Row& to, int side, Color color,
                            Vec2 shares = {0, 1}) {
        const auto edge = [&](float share) {
            return sunk(blend(from.edges[side], to.edges[side], share), shoulderDepth, color);
        };
        const auto foot = [&](float share) {
            return sunk(blend(from.feet[side], to.feet[side], share), shoulderFootDepth, color);
        };
        addStrip(mesh, {edge(shares.x), edge(shares.y), foot(shares.y), foot(shares.x)});
    }

    void addSide(MeshBuilder& mesh, const Row& from, const Row& to, int side) const {
        const bool isOpen = isInJunction(from.edges[side], to.edges[side]);
        // The line lies within the asphalt: from the left edge inwards is to the right, and from
        // the right edge to the left.
        const float inwards = side == 0 ? lineWidth : -lineWidth;
        if (!isOpen)
            addLine(mesh, from.edges[side], to.edges[side], from.right * inwards, to.right * inwards,
                    colors_.line);
        // An open side keeps its plain shoulder, but gets neither line nor kerb.
        if (isOpen || !from.isKerbed) return addShoulder(mesh, from, to, side, colors_.shoulder);
        // Half the span in each colour, so the stripes are half a spacing long.
        addShoulder(mesh, from, to, side, colors_.kerb, {0, 0.5f});
        addShoulder(mesh, from, to, side, colors_.line, {0.5f, 1});
    }

    void addFar(MeshBuilder& mesh, const Row& from, const Row& to) const {
        addStrip(mesh, {asphalt(from.edges[0]), asphalt(to.edges[0]), asphalt(to.edges[1]),
                        asphalt(from.edges[1])});
        // A far strip is too long for the stripes, so it takes the mean of their two colours.
        const Color color = from.isKerbed ? blend(colors_.kerb, colors_.line, 0.5f) : colors_.shoulder;
        for (const int side : {0, 1}) addShoulder(mesh, from, to, side, color);
    }

    const WorldData& world_;
    const Palette& colors_;
    const WorldRoad& road_;
    const float depth_;
};

/// Builds a yard in a frame of its own, whose origin is its middle and whose x axis is its longer side.
class YardBuilder {
public:
    // A yard of 30 by 80 is built as 80 by 30 and turned by 90 degrees, so the painters can rely
    // on x being the longer side.
    YardBuilder(const Palette& colors, const Yard& yard, Data data, float depth)
        : colors_(colors),
          data_(std::move(data)),
          shape_{.centre = {},
                 .size = yard.size.x >= yard.size.y ? yard.size : Vec2(yard.size.y, yard.size.x),
                 .rounding = yard.rounding},
          half_(shape_.size / 2.0f),
          pose_{atHeight(yard.centre, yard.height), euler(0, shape_.size == yard.size ? 0 : 90, 0)},
          depth_(depth) {}

    // Call it once per builder, as it adds to the mesh that the builder holds.
    Scenery::Chunk build() {
        const MeshBuilder::Transformed placed(mesh_, pose_);
        using Painting = void (YardBuilder::*)();
        const Painting paint = data_["paint"].choice<Painting>({{"rings", &YardBuilder::paintRings},
                                                                {"runway", &YardBuilder::paintRunway},
                                                                {"taxiway", &YardBuilder::paintTaxiway},
                                                                {"bays", &YardBuilder::paintBays}});
        const Color color = data_["color"].color();
        addRim();
        (this->*paint)();
        // Copied when it holds only the rim and the paint. The far mesh then gets its ground as a
        // single polygon, and the near one gets the slabs; adding those first would put both
        // grounds in the far mesh.
        MeshBuilder far = mesh_;
        std::vector<Vec3> outline;
        for (const Vec2 point : shape_.outline()) outline.push_back(atHeight(point, -depth_));
        far.polygon(outline, color);
        addSlabs(color);
        return {{{makeAsset(mesh_.build()), nearRange}, {makeAsset(far.build())}}};
    }

private:
    void addRim() {
        const std::vector<Vec2> inner = shape_.outline(-shoulderWidth), outer = shape_.outline(shoulderWidth);
        // `last` starts at the final point, which closes the ring. The two outlines are joined
        // index by index, so they must have equally many points.
        for (std::size_t i = 0, last = inner.size() - 1; i < inner.size(); last = i++) {
            mesh_.quad(atHeight(inner[last], -shoulderDepth), atHeight(outer[last], -shoulderFootDepth),
                       atHeight(outer[i], -shoulderFootDepth), atHeight(inner[i], -shoulderDepth),
                       colors_.shoulder);
        }
    }

    /// A grid, whose corners are drawn in to the edge wherever they would lie outside it.
    void addSlabs(Color color) {
        // Slabs are stretched to fit: 84 by 23 m gives 8 by 2 slabs of 10.5 by 11.5 m. A side
        // shorter than half a slab still gets one.
        const glm::ivec2 count = glm::max(glm::round(shape_.size / slabSize), 1.0f);
        const auto corner = [&](int x, int z) {
            const Vec2 point = Vec2(x, z) / Vec2(count) * shape_.size - half_;
            // The nearest point of the rectangle that the corner arcs are centred on. For a yard
            // of 40 by 20 rounded by 6, the grid corner (20, 10) has its core at (14, 4), and
            // moves to 6 m from there, at about (18.2, 8.2).
            const Vec2 core = glm::clamp(point, shape_.rounding - half_, half_ - shape_.rounding);
            return atHeight(
                shape_.clearance(point) > 0 ? core + glm::normalize(point - core) * shape_.rounding : point,
                -depth_);
        };
        for (int x = 0; x < count.x; ++x) {
            for (int z = 0; z < count.y; ++z) {
                // Drawn once per slab and shared by its corners, so the shade changes sharply at
                // the joints.
                const float tone = random_.range(0.95f, 1.05f);
                const auto vertex = [&](int right, int up) {
                    return Mesh::Vertex{corner(x + right, z + up), axis::up, color.shaded(tone)};
                };
                mesh_.triangle(vertex(0, 0), vertex(0, 1), vertex(1, 1));
                mesh_.triangle(vertex(0, 0), vertex(1, 1), vertex(1, 0));
            }
        }
    }

    void addBar(Vec2 centre, Vec2 size, Color color) {
        lid(mesh_, atHeight(centre, -paintDepth), size, color);
    }

    /// From one share of the full circle to another, in `pieces` that take the two colours in turn.
    void addArc(Vec2 centre, float radius, float width, Vec2 turns, int pieces, Color even, Color odd,
                float depth) {
        // `out` is measured from the centre, so `radius` is the inner side of the band and the
        // width is added outside it.
        const auto at = [&](int piece, float out) {
            return atHeight(centre, -depth) +
                   compass(blend(turns.x, turns.y, fraction(0, pieces, piece))) * out;
        };
        for (int i = 0; i < pieces; ++i)
            mesh_.quad(at(i, radius), at(i, radius + width), at(i + 1, radius + width), at(i + 1, radius),
                       i % 2 ? odd : even);
    }

    /// Circles to drift round, with the rubber of those who have.
    void paintRings() {
        constexpr float tyreTrack = 1.6f, tyreWidth = 0.3f, radius = 22;
        // A second ring needs a yard longer than 176 m. The centres then lie 37.4 m either side of
        // the middle; a single ring lies at 0.
        const int rings = half_.x > 4 * radius ? 2 : 1;
        for (int ring = 0; ring < rings; ++ring) {
            const Vec2 centre{(2 * ring + 1 - rings) * 1.7f * radius, 0};
            addArc(centre, 5, 1.2f, {0, 1}, 20, colors_.kerb, colors_.line, paintDepth);
            addArc(centre, radius, 0.5f, {0, 1}, 36, colors_.dash, colors_.dash, paintDepth);
            for (const float skid : {9.0f, 13.0f, 17.0f}) {
                const float from = random_.value();
                // Even when shifted by 1 m both ways, the marks reach from about 7.6 to 20.3 m,
                // between the inner ring and the circle at 22 m. Their greater depth puts them
                // under the paint but above the slabs.
                const Vec2 off = centre + Vec2{random_.range(-1, 1), random_.range(-1, 1)};
                for (const float tyre : {skid, skid + tyreTrack})
                    addArc(off, tyre, tyreWidth, {from, from + 0.55f}, 14, colors_.rubber, colors_.rubber,
                           2 * paintDepth);
            }
        }
    }

    void paintRunway() {
        constexpr float dash = 18, threshold = 24, key = 1.8f;
        // Here `x` is the middle of a dash. Steps of 30.6 m leave gaps of 12.6 m; a runway of 300
        // m gets 7 dashes, from -102 to 81.6.
        for (float x = 2 * threshold - half_.x; x < half_.x - 2 * threshold; x += 1.7f * dash)
            addBar({x, 0}, {dash, 0.9f}, colors_.line);
        for (const float side : {-1.0f, 1.0f}) {
            addBar({0, side * (half_.y - 1.5f)}, {shape_.size.x - 4, 0.7f}, colors_.line);
            // Stripes as wide as the gaps between them, mirrored about the centre line, which
            // stays clear. A runway 30 m wide has them at 3.6, 7.2 and 10.8 m on either side.
            for (float z = 2 * key; z < half_.y - 2 * key; z += 2 * key) {
                for (const float end : {-1.0f, 1.0f})
                    addBar({end * (half_.x - 0.7f * threshold), side * z}, {threshold, key}, colors_.line);
            }
            for (const float end : {-1.0f, 1.0f})
                addBar({end * half_.x / 2, side * half_.y / 2}, {threshold, 2 * key}, colors_.line);
        }
    }

    // Stops half the yard's width short of either end: on 100 by 20 m the line is 80 m long.
    void paintTaxiway() { addBar({}, {shape_.size.x - shape_.size.y, 0.45f}, colors_.dash); }

    void paintBays() {
        constexpr float bayWidth = 46;
        addBar({0, -half_.y / 2}, {shape_.size.x - bayWidth, 0.45f}, colors_.dash);
        // Only the dividers between bays are drawn: a yard of 184 m gets them at -46, 0 and 46,
        // for four bays. They run from the long line at -1/2 of the half width to 3/4 of it on the
        // other side.
        for (float x = bayWidth - half_.x; x < half_.x - bayWidth / 2; x += bayWidth)
            addBar({x, half_.y / 8}, {0.45f, 1.25f * half_.y}, colors_.dash);
    }

    const Palette& colors_;
    const Data data_;
    // Has to stay above `half_` and `pose_`: members are initialised in the order they are
    // declared, and both are worked out from it.
    const Yard shape_;
    const Vec2 half_;
    const Pose pose_;
    const float depth_;
    MeshBuilder mesh_;
    Random random_;
};

}  // namespace

std::vector<Scenery::Chunk> buildAsphalt(const WorldData& world) {
    const Palette colors(world.file["paving"]);
    std::vector<Scenery::Chunk> chunks;
    for (int layer = 0; const WorldRoad& road : world.paving.roads) {
        const RoadBuilder builder(world, colors, road, roadDepth + layerGap * layer++);
        // A centre line of 41 points has 40 spans, which become chunks of 16, 16 and 8.
        const int last = static_cast<int>(road.centreLine.size()) - 1;
        for (int first = 0; first < last; first += rowsPerChunk)
            chunks.push_back(builder.build(first, std::min(first + rowsPerChunk, last)));
    }
    // The layers start again from 0 at the yards' own depth. The yard's name finds its colour and
    // its painting in the world's file.
    for (int layer = 0; const Yard& yard : world.paving.yards)
        chunks.push_back(
            YardBuilder(colors, yard, world.file["yards"][yard.name], yardDepth + layerGap * layer++)
                .build());
    return chunks;
}

}  // namespace cs
