/*
 * Turns text into pen strokes, and strokes into coloured triangles. The strokes that lettering
 * returns can be handed one by one to either addStroke, and both of those lay bands along the edge
 * that leftEdge works out. A stroke needs at least two points, and neighbouring points must
 * differ, because directions come from normalised differences. Equal first and last points make a
 * stroke closed, which mitres the seam and leaves out the rounded tips.
 */
#include "content/modelling/lettering.h"

#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr Vec2 glyphSize{4, 8};
// In grid units, like the digits of the glyphs. It leaves a gap of 2 after a glyph 4 wide.
constexpr float glyphPitch = 6;

/// Each point is two digits, x and y. A space lifts the pen.
constexpr std::pair<char, std::string_view> glyphs[] = {
    {'0', "103041473818070110"},
    {'1', "162820"},
    {'2', "0718384745010040"},
    {'3', "0718384745344341301001 1434"},
    {'4', "30380242"},
    {'5', "480805354441301001"},
    {'6', "38180701103041443505"},
    {'7', "084810"},
    {'8', "14050718384745341403011030414334"},
    {'9', "10304147381807041343"},
    {'A', "000718384740 0343"},
    {'B', "00083847453404 3443413000"},
    {'C', "481807011040"},
    {'D', "00083847413000"},
    {'E', "48080040 0434"},
    {'F', "000848 0434"},
    {'G', "4738180701103041 404424"},
    {'H', "0008 4048 0444"},
    {'I', "2028 1030 1838"},
    {'J', "4841301001"},
    {'K', "0008 480440"},
    {'L', "080040"},
    {'M', "0008 072447 4048"},
    {'N', "0008 0741 4048"},
    {'O', "103041473818070110"},
    {'P', "00083847453404"},
    {'Q', "103041473818070110 2240"},
    {'R', "00083847453404 2440"},
    {'S', "48180705143443413000"},
    {'T', "0848 2820"},
    {'U', "080110304148"},
    {'V', "0820 2048"},
    {'W', "0800 012441 4048"},
    {'X', "0048 0840"},
    {'Y', "082448 2420"},
    {'Z', "0848 4701 0040"},
};

Mesh::Vertex flatVertex(Vec2 at, Color color) {
    return {{at, 0}, -axis::forward, color};
}

/// From each point of `stroke` to the left edge of a band one metre wide, mitred at the corners.
std::vector<Vec2> leftEdge(const Stroke& stroke) {
    // The unit normal to the left of the segment that stops at point `end`, so `end` must be at
    // least 1.
    const auto leftOf = [&](std::size_t end) {
        const Vec2 along = glm::normalize(stroke[end] - stroke[end - 1]);
        return Vec2(-along.y, along.x);
    };
    const std::size_t last = stroke.size() - 1;
    const bool closed = stroke.front() == stroke.back();
    std::vector<Vec2> edge;
    for (std::size_t i = 0; i <= last; ++i) {
        // At the seam of a closed stroke the first and last points look at both the last and the
        // first segment. An open end uses its one segment twice and comes out square.
        const Vec2 before = leftOf(i > 0 ? i : closed ? last : 1);
        const Vec2 after = leftOf(i < last ? i + 1 : closed ? 1 : last);
        // For a right-angled turn with normals (0, 1) and (-1, 0), the dot product is 0 and the
        // result (-0.5, 0.5), half a metre from both segments. The floor of 0.6 keeps very sharp
        // corners from shooting out in a spike.
        edge.push_back((before + after) / std::max(1 + glm::dot(before, after), 0.6f) / 2.0f);
    }
    return edge;
}

/// The part of a band between two offsets to the left of `stroke`. An offset is twice its distance in metres.
void addBand(MeshBuilder& mesh, const Stroke& stroke, float right, float left, Color rightColor,
             Color leftColor) {
    const std::vector<Vec2> edge = leftEdge(stroke);
    const auto vertex = [&](std::size_t i, float offset, Color color) {
        return flatVertex(stroke[i] + edge[i] * offset, color);
    };
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Mesh::Vertex start = vertex(i - 1, right, rightColor), end = vertex(i, left, leftColor);
        mesh.triangle(start, vertex(i - 1, left, leftColor), end);
        mesh.triangle(start, end, vertex(i, right, rightColor));
    }
}

/// Rounds off a band that comes from `before` and stops at `end`.
void addTip(MeshBuilder& mesh, Vec2 before, Vec2 end, float width, Color middle, Color edge) {
    constexpr int step = 60;  // Degrees.
    const float heading = degrees(std::atan2(end.y - before.y, end.x - before.x));
    const auto onEdge = [&](int turn) {
        return flatVertex(end + around(heading + turn) * (width / 2), edge);
    };
    // Turns of 90, 30 and -30 give three triangles that close the half circle. Counting down keeps
    // their corners clockwise.
    for (int turn = 90; turn > -90; turn -= step)
        mesh.triangle(flatVertex(end, middle), onEdge(turn), onEdge(turn - step));
}

}  // namespace

std::vector<Stroke> lettering(std::string_view text, Vec2 centre, float height) {
    // In grid units: two characters are 6 + 4 = 10 wide and 8 high.
    const Vec2 size{glyphPitch * (text.size() - 1.0f) + glyphSize.x, glyphSize.y};
    std::vector<Stroke> strokes;
    for (std::size_t place = 0; place < text.size(); ++place) {
        const auto glyph =
            std::ranges::find(glyphs, text[place], [](const auto& entry) { return entry.first; });
        // Since `place` still advances, an unknown character takes up its full pitch.
        if (glyph == std::end(glyphs)) continue;
        strokes.emplace_back();
        for (std::string_view pen = glyph->second; !pen.empty(); pen.remove_prefix(2)) {
            if (pen[0] == ' ') {
                strokes.emplace_back();
                // With the space gone, the next two characters are a point again, so a space in
                // the table must have digits after it.
                pen.remove_prefix(1);
            }
            // The 2 of "42" starts at (6 + 0, 7). Less half the size, (5, 4), and at a height of
            // 16, that lands (2, 6) from the centre.
            const Vec2 point{glyphPitch * place + (pen[0] - '0'), pen[1] - '0'};
            strokes.back().push_back(centre + (point - size / 2.0f) * (height / glyphSize.y));
        }
    }
    return strokes;
}

void addStroke(MeshBuilder& mesh, const Stroke& stroke, float width, Color middle, Color edge) {
    // Offsets count double, so these two halves reach width / 2 to each side and meet along the
    // stroke in the middle colour.
    addBand(mesh, stroke, -width, 0, edge, middle);
    addBand(mesh, stroke, 0, width, middle, edge);
    if (stroke.front() == stroke.back()) return;
    addTip(mesh, stroke[1], stroke.front(), width, middle, edge);
    addTip(mesh, stroke.end()[-2], stroke.back(), width, middle, edge);
}

void addStroke(MeshBuilder& mesh, const Stroke& stroke, float width, Color color) {
    addBand(mesh, stroke, -width, width, color, color);
}

}  // namespace cs
