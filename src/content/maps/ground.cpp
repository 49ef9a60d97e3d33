#include "content/maps/ground.h"

#include <utility>

#include "content/modelling/mesh_builder.h"

namespace cs {
namespace {

// Metres. Large facets are gathered in large chunks, so that every chunk is worth its draw call.
constexpr float smallChunk = 56;
constexpr float largeChunk = 168;
constexpr float largeFacet = 32;
constexpr float toneSize = 5.3f;

/// A corner of a piece of ground, with the value by which covers are cut.
struct Corner {
    Vec3 position;
    float cover;
};

using Piece = std::vector<Corner>;

/// Takes from `piece` the part where `field` is below `level`, and returns it.
template <class Field>
Piece cutBelow(Piece& piece, Field field, float level) {
    const auto isBelow = [&](const Corner& corner) { return field(corner) < level; };
    if (std::ranges::none_of(piece, isBelow)) return {};
    if (std::ranges::all_of(piece, isBelow)) return std::exchange(piece, {});

    Piece below, above;
    Corner from = piece.back();
    for (const Corner& to : piece) {
        if (isBelow(from) != isBelow(to)) {
            const float share = fraction(field(from), field(to), level);
            below.push_back({blend(from.position, to.position, share), blend(from.cover, to.cover, share)});
            above.push_back(below.back());
        }
        (isBelow(to) ? below : above).push_back(to);
        from = to;
    }
    piece = std::move(above);
    return below;
}

/// The ground between two heights, shading from one colour to the other.
struct Band {
    float bottom, top;
    Color low, high;
    Material::Shading shading;

    Color colorAt(float height) const { return blend(low, high, fraction(bottom, top, height)); }
};

std::vector<Band> readBands(const Data& list) {
    using enum Material::Shading;
    std::vector<Band> bands;
    for (const Data& band : list.items(1)) {
        const float bottom = band["from"].number(bands.empty() ? -1000 : bands.back().bottom, 1000);
        if (!bands.empty()) bands.back().top = bottom;
        const std::vector<Data> colors = band["colors"].items(1);
        const auto shading =
            band.has("shading")
                ? band["shading"].choice<Material::Shading>({{"water", Water}, {"unlit", Unlit}})
                : Matte;
        bands.push_back({bottom, bottom, colors.front().color(), colors.back().color(), shading});
    }
    return bands;
}

class GroundPainter {
public:
    explicit GroundPainter(const Data& ground)
        : bands_(readBands(ground["bands"])),
          cliff_(ground["cliffs"]["color"].color()),
          cliffCosine_(std::cos(radians(ground["cliffs"]["from"].number(0, 90)))),
          patchSize_(ground["patches"]["size"].number(1, 1000)),
          patchHeights_(ground["patches"]["heights"].vec2()) {
        for (const Data& color : ground["patches"]["colors"].items()) patchColors_.push_back(color.color());
    }

    void paint(MeshBuilder& mesh, const std::array<Vec3, 3>& facet) const {
        const Vec3 normal = directionOf(glm::cross(facet[1] - facet[0], facet[2] - facet[0]));
        const float tone = 0.95f + 0.1f * noiseAt(onPlan(facet[0] + facet[1] + facet[2]), toneSize);
        const bool isCliff = normal.y < cliffCosine_;

        Piece rest;
        for (const Vec3 corner : facet) rest.push_back({corner, coverAt(corner)});
        for (const Band& band : bands_) {
            const float top = &band == &bands_.back() ? INFINITY : band.top;
            Piece piece = cutBelow(
                rest, [](const Corner& corner) { return corner.position.y; }, top);
            if (piece.empty()) continue;

            mesh.use({.shading = band.shading});
            if (top <= 0) {
                addPiece(mesh, piece, axis::up, [&](float height) { return band.colorAt(height); });
            } else if (isCliff) {
                addPiece(mesh, piece, normal, [&](float) { return cliff_.shaded(tone); });
            } else {
                addPatches(mesh, piece, normal, tone);
                addPiece(mesh, piece, normal,
                         [&](float height) { return band.colorAt(height).shaded(tone); });
            }
        }
    }

private:
    /// Below 0 in a patch. Patches begin at the lower of their heights, and have joined up at the upper.
    float coverAt(Vec3 point) const {
        return noiseAt(onPlan(point), patchSize_) -
               std::sqrt(fraction(patchHeights_.x, patchHeights_.y, point.y));
    }

    /// Takes the patches out of `piece`: rings of colour, from their middles outwards.
    void addPatches(MeshBuilder& mesh, Piece& piece, Vec3 normal, float tone) const {
        constexpr float ringWidth = 0.12f;
        for (int ring = static_cast<int>(patchColors_.size()) - 1; ring >= 0; --ring) {
            addPiece(mesh,
                     cutBelow(
                         piece, [](const Corner& corner) { return corner.cover; }, -ring * ringWidth),
                     normal, [&](float) { return patchColors_[ring].shaded(tone); });
        }
    }

    template <class ColorAt>
    static void addPiece(MeshBuilder& mesh, const Piece& piece, Vec3 normal, ColorAt colorAt) {
        const auto vertex = [&](std::size_t i) {
            const Vec3 point = piece[i].position;
            return Mesh::Vertex{{point.x, std::max(point.y, 0.0f), point.z}, normal, colorAt(point.y)};
        };
        for (std::size_t i = 2; i < piece.size(); ++i) mesh.triangle(vertex(0), vertex(i - 1), vertex(i));
    }

    std::vector<Band> bands_;
    Color cliff_;
    float cliffCosine_;
    float patchSize_;
    Vec2 patchHeights_;
    std::vector<Color> patchColors_;
};

}  // namespace

std::vector<Scenery::Chunk> buildGround(const Terrain& terrain, const Data& ground) {
    const GroundPainter painter(ground);
    std::map<std::pair<float, std::pair<int, int>>, MeshBuilder> meshes;
    for (const auto& facet : terrain.facets()) {
        const auto& [a, b, c] = facet;
        const float size =
            std::max(glm::distance(a, b), glm::distance(a, c)) > largeFacet ? largeChunk : smallChunk;
        painter.paint(meshes[{size, tileOf(onPlan(a + b + c) / 3.0f, size)}], facet);
    }

    std::vector<Scenery::Chunk> chunks;
    for (const auto& [tile, mesh] : meshes) chunks.push_back({{{makeAsset(mesh.build())}}});
    return chunks;
}

}  // namespace cs
