/*
 * Turns a course and its road table into the meshes that are seen, and into two plainer ones for
 * wheels to roll on and cars to slide along. buildRoad cuts the course into chunks of rows and
 * gives each a mesh per level of detail, from a RoadBuilder of its own. The builder steps from
 * station to station and keeps the current row in row_, from_ and to_, which its add methods read
 * to lay strips side by side. gridPose uses the same constants as addGrid, so cars and painted
 * slots move together.
 */
#include "content/maps/road.h"

#include <optional>

#include "content/maps/landform.h"
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

using Station = Course::Station;

// Metres.
constexpr float lineWidth = 0.24f;
constexpr float kerbWidth = 1.1f;
constexpr float tyreWidth = 0.3f;
constexpr float tyreTrack = 1.6f;
constexpr float chequerSize = 0.75f;
constexpr float gridSlotWidth = 3.2f;
constexpr float gridSlotSpacing = 0.31f;  ///< Of the road's width.
constexpr float gridBarToCar = 3;
constexpr float kerbRadius = 110;  ///< Tighter bends have kerbs.
constexpr float wallHeight = 3;

constexpr int gridRow = -2;  ///< The station of the grid's bars, counted from the start line.
// A multiple of rowsPerFarRow, so a far chunk splits into whole strides. Only the last chunk of a
// course can end in a shorter one.
constexpr int rowsPerChunk = 8;
constexpr int rowsPerBarrierPanel = 2;
constexpr int rowsPerFarRow = 4;

constexpr std::pair<Detail, float> detailRanges[] = {
    {Detail::Near, 55}, {Detail::Middle, 100}, {Detail::Far, INFINITY}};

/// What holds up a barrier of rails: one in every row.
struct Posts {
    explicit Posts(const Data& posts)
        : setback(posts["setback"].number(0, 2)),
          radius(posts["radius"].number(0.01f, 1)),
          height(posts["height"].number(0.1f, wallHeight)),
          color(posts["color"].color()) {}

    float setback, radius, height;
    Color color;
};

/// Slanted stripes on the barrier round the outside of a bend.
struct Hazard {
    explicit Hazard(const Data& hazard)
        : face(hazard["face"].integer(1, 100)),
          light(hazard["light"].color()),
          dark(hazard["dark"].color()) {}

    std::size_t face;  ///< Which edge of the barrier's profile, counted from 1.
    Color light, dark;
};

// Read once per road and shared by its builders, which hold a reference, so it must outlive them.
struct RoadStyle {
    explicit RoadStyle(const Data& road)
        : asphalt(road["colors"]["asphalt"].color()),
          rubber(road["colors"]["rubber"].color()),
          line(road["colors"]["line"].color()),
          dash(road["colors"]["dash"].color()),
          kerb(road["colors"]["kerb"].color()),
          shoulder(road["colors"]["shoulder"].color()) {
        for (const Data& point : road["barrier"]["profile"].items(2)) barrierProfile.push_back(point.vec2());
        for (const Data& panel : road["barrier"]["panels"].items(1)) barrierPanels.push_back(panel.color());
        // Three points stand in for the profile at the far detail: the first, the highest and the
        // last. Of several equally high points the first counts. The profile must not be empty
        // here, as front, back and max all need a point.
        farProfile = {barrierProfile.front(),
                      std::ranges::max(barrierProfile, {}, [](Vec2 point) { return point.y; }),
                      barrierProfile.back()};
        if (road["barrier"].has("posts")) posts.emplace(road["barrier"]["posts"]);
        if (road["barrier"].has("hazard")) hazard.emplace(road["barrier"]["hazard"]);
        // Only addPlanks uses the deck colour, so it is read just for roads with `bridges`.
        if (road.has("bridges")) deck = road["colors"]["deck"].color();
    }

    Color asphalt, rubber, line, dash, kerb, shoulder, deck;
    std::vector<Vec2> barrierProfile;  ///< (outwards, up), starting on the road's side.
    std::vector<Vec2> farProfile;      ///< Its two ends and its top.
    std::vector<Color> barrierPanels;
    std::optional<Posts> posts;
    std::optional<Hazard> hazard;
};

/// Builds the road row by row. Markings are cut into the surface, never laid on it, so nothing flickers.
class RoadBuilder {
public:
    RoadBuilder(const Course& course, const RoadStyle& style, Detail detail)
        : course_(course), style_(style), detail_(detail), edge_(course.width() / 2) {}

    // Builds the rows from `first` up to `end`, which is the last station used and starts no row
    // itself. With 8 and 14 at the far detail, the strides are 8 to 12 and 12 to 14. Call it once
    // per builder, since mesh_ keeps what it has gathered.
    Mesh build(int first, int end) {
        const int stride = detail_ == Detail::Far ? rowsPerFarRow : 1;
        for (row_ = first; row_ < end; row_ += stride) {
            from_ = course_.stations()[row_];
            to_ = course_.stations()[std::min(row_ + stride, end)];
            // One end on a bridge is enough to make the row a bridge. Its planks reach from
            // barrier to barrier, so a verge would lie in the same plane as they do.
            const bool onBridge = from_.onBridge || to_.onBridge;
            onBridge ? addPlanks() : addSurface();
            for (const float side : {-1.0f, 1.0f}) {
                if (!onBridge) addVerge(side);
                addPost(side);
                addBarrier(from_.point(side * course_.reach()), from_.right * side,
                           to_.point(side * course_.reach()), to_.right * side, row_ / rowsPerBarrierPanel);
            }
        }
        // Only the chunks that hold the first or the last station close the road off, so each end
        // gets one barrier.
        if (first == 0) addEndBarrier(course_.stations().front(), -1);
        if (end == course_.lastIndex()) addEndBarrier(course_.stations().back(), 1);
        return mesh_.build();
    }

private:
    // Picks one way to cover the row from edge to edge, and returns at once. The far detail is
    // asked first, since its rows span several stations and could step over the start or stretch
    // the markings.
    void addSurface() {
        if (detail_ == Detail::Far) return addAsphalt(-edge_, edge_);
        if (course_.startMarked() && row_ == course_.startIndex()) return addChequers();
        if (course_.finishMarked() && row_ == course_.finishIndex()) return addChequers();
        if (course_.startMarked() && row_ == course_.startIndex() + gridRow) return addGrid();

        // Every third row is dashed, counted along the whole course, so the rhythm carries on from
        // chunk to chunk. With the start at row 10, the first dash is in row 12 and the next in
        // row 15.
        const bool dashed = row_ % 3 == 0 && row_ > course_.startIndex() + 1;
        dashed ? addPaint(-lineWidth / 2, lineWidth / 2, style_.dash)
               : addAsphalt(-lineWidth / 2, lineWidth / 2);
        for (const float side : {-1.0f, 1.0f}) {
            addLane(side);
            addPaint(side * (edge_ - lineWidth), side * edge_, style_.line);
        }
    }

    // Fills the strip between the centre line and the edge line. Its limits must match the paint
    // in addSurface, or a gap or an overlap appears.
    void addLane(float side) {
        const float inner = side * lineWidth / 2;
        const float outer = side * (edge_ - lineWidth);
        if (detail_ != Detail::Near) return addAsphalt(inner, outer);

        // A pair of tyre marks wanders about the lane, and fades in and out.
        const auto cut = [&](const Station& station, float offset) {
            // The wander depends on the station alone, so marks begin where those of the row
            // before ended, and both tyres shift together and keep their track. Sampling 90 m out
            // on the lane's own side lets the two lanes wander differently.
            const float wander = noiseAt(onPlan(station.point(side * 90)), 45) - 0.5f;
            return side * (edge_ * (0.5f + 0.45f * wander) + offset);
        };
        const auto rubber = [&](const Station& station) {
            // Marks show only in bends: none at a radius above 1 / 0.008 = 125 m, full strength
            // below 1 / 0.02 = 50 m. The noise then breaks them into stretches.
            return smoothstep(0.008f, 0.02f, std::abs(station.curvature)) *
                   smoothstep(0.35f, 0.6f, noiseAt(onPlan(station.point(side * 20)), 26));
        };
        Vec2 last(inner);
        // With the asphalt's edge at 5 m and no wander, the marks run from 1.7 to 2 m and from 3.3
        // to 3.6 m. Plain asphalt fills what lies before, between and after them.
        for (const float tyre : {-tyreTrack / 2, tyreTrack / 2}) {
            const Vec2 mark{cut(from_, tyre), cut(to_, tyre)};
            addAsphalt(last, mark);
            last = mark + side * tyreWidth;
            addAsphalt(mark, last, {rubber(from_), rubber(to_)});
        }
        addAsphalt(last, Vec2(outer));
    }

    void addPlanks() {
        const int planks = detail_ == Detail::Near ? 6 : 2;
        // Seeded by the row, so its planks don't depend on where the chunk begins.
        Random random(row_);
        for (int plank = 0; plank < planks; ++plank) {
            const Vec2 shares = Vec2(plank, plank + 1) / static_cast<float>(planks);
            const float joint = random.range(-edge_, edge_);
            for (const float side : {-1.0f, 1.0f}) {
                // Even planks get 0.92 to 1 and odd ones 1.02 to 1.1, so neighbours differ in
                // tone. An even number of planks keeps this up from row to row.
                const float tone = random.range(0.92f, 1) + 0.1f * (plank % 2);
                addPaint(joint, side * course_.reach(), style_.deck.shaded(tone), shares);
            }
        }
    }

    void addChequers() {
        // Rounds to whole squares, then stretches them to fit: a road 10 m wide gets 13 columns of
        // 0.77 m, with none cut off at the edge.
        const int columns = roundToInt(course_.width() / chequerSize);
        const int rows = roundToInt(Course::spacing / chequerSize);
        const float size = course_.width() / columns;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                addPaint(column * size - edge_, (column + 1) * size - edge_,
                         (row + column) % 2 ? style_.line : style_.rubber.shaded(0.6f),
                         Vec2(row, row + 1) / static_cast<float>(rows));
            }
        }
    }

    /// Three slots side by side, each a bracket that opens backwards.
    void addGrid() {
        // Where the bar begins, as a share of the row. It fills the last 12 per cent, up to the
        // next station, from which gridPose measures.
        constexpr float bar = 0.88f;
        float last = lineWidth - edge_;
        addPaint(-edge_, last, style_.line);
        for (const float slot : {-1.0f, 0.0f, 1.0f}) {
            // On a road 12 m wide the slots are centred on -3.72, 0 and 3.72 m, and the first runs
            // from -5.32 to -2.12 m. Below a width of about 10.3 m they would overlap.
            const float left = slot * course_.width() * gridSlotSpacing - gridSlotWidth / 2;
            const float right = left + gridSlotWidth;
            addAsphalt(last, left);
            addPaint(left, left + lineWidth / 2, style_.line);
            addAsphalt(Vec2(left + lineWidth / 2), Vec2(right - lineWidth / 2), {}, bar);
            addPaint(left + lineWidth / 2, right - lineWidth / 2, style_.line, {bar, 1});
            addPaint(right - lineWidth / 2, right, style_.line);
            last = right;
        }
        addAsphalt(last, edge_ - lineWidth);
        addPaint(edge_ - lineWidth, edge_, style_.line);
    }

    void addVerge(float side) {
        float shoulder = side * edge_;
        // Curvature is one over the radius, so a bend of 100 m gives 1.1 and has kerbs, on both
        // sides of the road. The shoulder then starts at the kerb's outer side.
        if (std::abs(from_.curvature) * kerbRadius > 1) {
            shoulder += side * kerbWidth;
            if (detail_ == Detail::Far) {
                // The two halves would become long blocks over a far stride, so one mixed colour
                // replaces them.
                addPaint(side * edge_, shoulder, blend(style_.kerb, style_.line, 0.5f));
            } else {
                addPaint(side * edge_, shoulder, style_.kerb, {0, 0.5f});
                addPaint(side * edge_, shoulder, style_.line, {0.5f, 1});
            }
        }
        addPaint(shoulder, side * course_.reach(), style_.shoulder.shaded(row_ / 2 % 2 ? 1 : 0.96f));
    }

    /// Sweeps the barrier's profile between two feet, each with its direction away from the road.
    void addBarrier(Vec3 from, Vec3 fromOut, Vec3 to, Vec3 toOut, int panel) {
        // Swaps the ends if the cross product points down, so that faces wind the same way on
        // either side of the road and across its ends. Both directions must lie on the same side
        // of the line between the feet; then one swap is enough and the recursion stops.
        if (glm::cross(to - from, fromOut).y < 0) return addBarrier(to, toOut, from, fromOut, panel);
        const auto at = [](Vec3 foot, Vec3 out, Vec2 point) {
            return foot + out * point.x + axis::up * point.y;
        };
        const Color color = style_.barrierPanels[panel % style_.barrierPanels.size()];
        const std::vector<Vec2>& profile = detail_ == Detail::Far ? style_.farProfile : style_.barrierProfile;
        for (std::size_t i = 1; i < profile.size(); ++i) {
            const Vec2 a = profile[i - 1];
            const Vec2 b = profile[i];
            // Points 0 and 1 lie along `a`, 3 and 2 along `b`. addHazard relies on this order to
            // find its feet and tops.
            const std::array face{at(from, fromOut, a), at(to, toOut, a), at(to, toOut, b),
                                  at(from, fromOut, b)};
            // Negative on the outer side of a bend, and past -1 only if the bend is tighter than
            // kerbRadius: at a radius of 50 m it is -2.2.
            const bool isOutside = glm::dot(fromOut, from_.right) * from_.curvature * kerbRadius < -1;
            isOutside&& style_.hazard&& style_.hazard->face == i ? addHazard(face)
                                                                 : mesh_.polygon(face, color);
        }
    }

    void addHazard(const std::array<Vec3, 4>& face) {
        constexpr int stripes = 4;
        const auto [_, light, dark] = *style_.hazard;
        if (detail_ != Detail::Near) return mesh_.polygon(face, blend(light, dark, 0.4f));
        const auto foot = [&](int i) { return blend(face[0], face[1], fraction(0, stripes, i)); };
        // The top lags one step behind the foot, which slants the stripes: piece 2 stands on 2/4
        // to 3/4 and leans to 1/4 to 2/4. That lag is also why the loop draws five pieces.
        const auto top = [&](int i) { return blend(face[3], face[2], fraction(0, stripes, i - 1)); };
        for (int i = 0; i <= stripes; ++i)
            mesh_.quad(foot(i), foot(i + 1), top(i + 1), top(i), i % 2 ? dark : light);
    }

    void addPost(float side) {
        if (!style_.posts || detail_ == Detail::Far) return;
        const auto [setback, radius, height, color] = *style_.posts;
        const MeshBuilder::Transformed foot(
            mesh_, {from_.point(side * (course_.reach() + setback)), lookRotation(from_.forward())});
        // A three-sided spike replaces the post, wider and taller to make up for its point: 0.1 m
        // by 1 m becomes 0.15 by 1.3. Like the full post it starts 1 m down, so no gap shows where
        // the ground falls away.
        if (detail_ == Detail::Middle)
            return lathe(mesh_, 3, {{1.5f * radius, -1, color}, {0, 1.3f * height}});
        lathe(mesh_, 4,
              {{radius, -1, color}, {radius, height, color.shaded(1.35f)}, {0, height + radius / 3}});
    }

    void addEndBarrier(const Station& station, float direction) {
        constexpr int panels = 7;
        const Vec3 out = station.forward() * direction;
        // Reaches to the back of the side barriers, so that the corners close.
        const float half = course_.reach() + style_.barrierProfile.back().x;
        const auto foot = [&](int joint) { return station.point(half * (2.0f * joint / panels - 1)); };
        for (int panel = 0; panel < panels; ++panel)
            addBarrier(foot(panel), out, foot(panel + 1), out, panel);
    }

    /// A rectangle of one colour between two offsets, over the `shares` of the row's length.
    void addPaint(float a, float b, Color color, Vec2 shares = {0, 1}) {
        // Callers that mirror by `side` pass offsets from the middle outwards, which runs
        // backwards on the left. The swap keeps the winding the same on both sides.
        if (a > b) std::swap(a, b);
        const Station from = between(from_, to_, shares.x);
        const Station to = between(from_, to_, shares.y);
        mesh_.quad(from.point(a), to.point(a), to.point(b), from.point(b), color);
    }

    void addAsphalt(float a, float b) { addAsphalt(Vec2(a), Vec2(b)); }

    /// Each pair holds a value for where the strip begins and one for where it ends, a `share` of the row on.
    void addAsphalt(Vec2 a, Vec2 b, Vec2 rubber = {}, float share = 1) {
        const Station to = between(from_, to_, share);
        // Compares the beginnings only, so the strip's sides must not cross within the row.
        // `rubber` belongs to the row's two ends, not to the sides, and needs no swap.
        if (a.x > b.x) std::swap(a, b);
        const auto vertex = [&](Vec3 point, float mark) {
            return Mesh::Vertex{point, axis::up, asphaltAt(point, mark)};
        };
        const Mesh::Vertex first = vertex(from_.point(a.x), rubber.x);
        const Mesh::Vertex opposite = vertex(to.point(b.y), rubber.y);
        mesh_.triangle(first, vertex(to.point(a.y), rubber.y), opposite);
        mesh_.triangle(first, opposite, vertex(from_.point(b.x), rubber.x));
    }

    // Depends on the place and the mark alone, so strips of equal mark agree where they meet. With
    // both noises at 0.5 the tone is 0.77 + 0.13 + 0.1 = 1, the plain asphalt.
    Color asphaltAt(Vec3 point, float rubber) const {
        // The fine mottle is what shows the speed on an empty stretch.
        const float tone = 0.77f + 0.26f * noiseAt(onPlan(point), 13) + 0.2f * noiseAt(onPlan(point), 1.7f);
        return blend(style_.asphalt.shaded(tone), style_.rubber, rubber);
    }

    const Course& course_;
    const RoadStyle& style_;
    const Detail detail_;
    const float edge_;  ///< Metres from the centre line to the asphalt's edge.
    MeshBuilder mesh_;
    int row_ = 0;
    Station from_{}, to_{};
};

}  // namespace

// The bars end at station gridRow + 1, so the car is set back from there by gridBarToCar. The
// sideways offset is the one on which addGrid centres the slot.
Pose gridPose(const Course& course, float slot) {
    return course.poseAt((gridRow + 1) * Course::spacing - gridBarToCar,
                         slot * course.width() * gridSlotSpacing);
}

std::vector<Scenery::Chunk> buildRoad(const Course& course, const Data& road) {
    const RoadStyle style(road);
    std::vector<Scenery::Chunk> chunks;
    // Neighbouring chunks share a station, so no gap opens between them: a lastIndex of 20 gives 0
    // to 8, 8 to 16 and 16 to 20.
    for (int first = 0; first < course.lastIndex(); first += rowsPerChunk) {
        const int end = std::min(first + rowsPerChunk, course.lastIndex());
        Scenery::Chunk& chunk = chunks.emplace_back();
        for (const auto& [detail, range] : detailRanges) {
            chunk.details.push_back({makeAsset(RoadBuilder(course, style, detail).build(first, end)), range});
        }
    }
    return chunks;
}

Mesh buildDrivingSurface(const Course& course) {
    // A sloping bend is twisted: in one wide strip, its diagonals would be felt as bumps.
    constexpr int strips = 6;
    // Goes 1 m past the line of buildBarrierWalls, so there is still ground under a wheel at the
    // wall.
    const float half = course.reach() + 1;
    MeshBuilder mesh;
    for (int row = 0; row < course.lastIndex(); ++row) {
        const Station& from = course.stations()[row];
        const Station& to = course.stations()[row + 1];
        for (int strip = 0; strip < strips; ++strip) {
            const float left = half * (2.0f * strip / strips - 1);
            const float right = half * (2.0f * (strip + 1) / strips - 1);
            mesh.quad(from.point(left), to.point(left), to.point(right), from.point(right), {});
        }
    }
    return mesh.build();
}

Mesh buildBarrierWalls(const Course& course) {
    std::vector<Vec3> ring;
    for (const Station& station : course.stations()) ring.push_back(station.point(course.reach()));
    // Runs back along the left, so the ring goes once round the road. Three stations give right 0,
    // 1, 2 and left 2, 1, 0; the steps between the sides become the walls across both ends.
    for (int i = course.lastIndex(); i >= 0; --i) ring.push_back(course.stations()[i].point(-course.reach()));

    const Vec3 top = axis::up * wallHeight;
    MeshBuilder mesh;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 from = ring[i];
        const Vec3 to = ring[(i + 1) % ring.size()];
        mesh.quad(from - axis::up, to - axis::up, to + top, from + top, {});
    }
    return mesh.build();
}

}  // namespace cs
