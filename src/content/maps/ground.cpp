#include "content/maps/ground.h"

#include <optional>
#include <utility>

#include "content/maps/landform.h"
#include "content/modelling/mesh_builder.h"

namespace cs {
namespace {

// Metres. Large facets are gathered in large chunks, so that every chunk is worth its draw call.
constexpr float smallChunk = 60;
constexpr float largeChunk = 150;
constexpr float largeFacet = 32;
constexpr float crispRange = 95;  ///< Further off, colours are blended and not cut out.
constexpr float toneSize = 5.3f;
constexpr float shallowest = 0.2f;  ///< Keeps the foam's colour from smearing over distant water.

constexpr float ringWidth = 0.12f;  ///< Of a patch's rings of colour, in units of cover.

/// A corner of a piece of ground. Patches are what grows or lies on the bands: grass, moss, snow.
struct Corner {
    Vec3 position;
    float cover;  ///< Below 0 in a patch.
};

float heightOf(const Corner& corner) {
    return corner.position.y;
}

float coverOf(const Corner& corner) {
    return corner.cover;
}

using Piece = std::vector<Corner>;

/// Takes from `piece` the part where `field` is below `level`, and returns it.
Piece cutBelow(Piece& piece, float (*field)(const Corner&), float level) {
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

/// A facet while it is being painted.
struct Face {
    Piece piece;  ///< What is left of it.
    Vec3 normal;
    float tone;
    std::optional<Color> bare;  ///< The colour of a facet that is too steep for anything to lie on it.

    /// A part below height 0 is lifted, and so becomes the surface of the water.
    template <class ColorAt>
    void add(MeshBuilder& mesh, const Piece& part, ColorAt colorAt) const {
        const bool isWater =
            std::ranges::any_of(part, [](const Corner& corner) { return heightOf(corner) < -1e-3f; });
        const auto vertex = [&](const Corner& corner) -> Mesh::Vertex {
            if (isWater) return {atHeight(onPlan(corner.position), 0), axis::up, colorAt(corner)};
            return {corner.position, normal, bare.value_or(colorAt(corner)).shaded(tone)};
        };
        for (std::size_t i = 2; i < part.size(); ++i) {
            mesh.triangle(vertex(part[0]), vertex(part[i - 1]), vertex(part[i]));
        }
    }
};

/// The ground between two heights, shading from one colour to the other.
struct Band {
    float bottom, top;
    Color low, high;
    Material::Shading shading;

    bool isLand() const { return bottom >= 0; }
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
        bands.push_back({bottom, INFINITY, colors.front().color(), colors.back().color(), shading});
    }
    return bands;
}

class GroundPainter {
public:
    GroundPainter(const Data& ground, const Soil& soil)
        : soil_(soil),
          bands_(readBands(ground["bands"])),
          cliff_(ground["cliffs"]["color"].color()),
          cliffCosine_(std::cos(radians(ground["cliffs"]["from"].number(0, 90)))),
          patchSize_(ground["patches"]["size"].number(1, 1000)),
          patchHeights_(ground["patches"]["heights"].vec2()) {
        for (const Data& color : ground["patches"]["colors"].items(1)) patchColors_.push_back(color.color());
    }

    /// Cuts the facet along the edges of bands and patches.
    void paintCrisply(MeshBuilder& mesh, const Facet& corners) const {
        Face face = faceOf(corners);
        for (const Band& band : bands_) {
            Piece piece = cutBelow(face.piece, heightOf, band.top);
            if (piece.empty()) continue;
            mesh.use({.shading = band.shading});
            for (int ring = band.isLand() ? static_cast<int>(patchColors_.size()) : 0; ring-- > 0;) {
                face.add(mesh, cutBelow(piece, coverOf, -ring * ringWidth),
                         [&](const Corner& corner) { return patchColorAt(corner, ring); });
            }
            face.add(mesh, piece, [&](const Corner& corner) { return bareColorAt(corner, band); });
        }
    }

    /// Cuts the facet at the waterline alone.
    void paintSoftly(MeshBuilder& mesh, const Facet& corners) const {
        Face face = faceOf(corners);
        mesh.use({.shading = bands_.front().shading});
        face.add(mesh, cutBelow(face.piece, heightOf, 0), [&](const Corner& corner) {
            const float depth = std::min(heightOf(corner), -shallowest);
            return bandAt(depth).colorAt(depth);
        });
        mesh.use({});
        face.add(mesh, face.piece, [&](const Corner& corner) {
            return corner.cover < 0
                       ? patchColorAt(corner, static_cast<std::size_t>(-corner.cover / ringWidth))
                       : bareColorAt(corner, bandAt(std::max(heightOf(corner), 0.0f)));
        });
    }

private:
    Face faceOf(const Facet& corners) const {
        const auto& [a, b, c] = corners;
        Face face{.normal = directionOf(glm::cross(b - a, c - a)),
                  .tone = 0.95f + 0.1f * noiseAt(onPlan(a + b + c), toneSize)};
        if (face.normal.y < cliffCosine_) face.bare = cliff_;
        for (const Vec3 corner : corners) {
            const float spread = std::sqrt(fraction(patchHeights_.x, patchHeights_.y, corner.y));
            face.piece.push_back({corner, noiseAt(onPlan(corner), patchSize_) - spread});
        }
        return face;
    }

    Color patchColorAt(const Corner& corner, std::size_t ring) const {
        ring = std::min(ring, patchColors_.size() - 1);
        return soil_ ? soil_(corner.position, static_cast<int>(ring) + 1) : patchColors_[ring];
    }

    Color bareColorAt(const Corner& corner, const Band& band) const {
        return soil_ && &band == &bands_.back() ? soil_(corner.position, 0) : band.colorAt(heightOf(corner));
    }

    const Band& bandAt(float height) const {
        return *std::ranges::upper_bound(bands_, height, {}, &Band::top);
    }

    const Soil& soil_;
    std::vector<Band> bands_;
    Color cliff_;
    float cliffCosine_;
    float patchSize_;
    Vec2 patchHeights_;
    std::vector<Color> patchColors_;
};

}  // namespace

std::vector<Scenery::Chunk> buildGround(std::span<const Facet> land, const Data& ground, const Soil& soil) {
    const GroundPainter painter(ground, soil);
    std::map<std::pair<float, Tile>, std::vector<Facet>> groups;
    for (const Facet& facet : land) {
        const auto& [a, b, c] = facet;
        const float size =
            std::max(glm::distance(a, b), glm::distance(a, c)) > largeFacet ? largeChunk : smallChunk;
        groups[{size, tileOf(onPlan(a + b + c) / 3.0f, size)}].push_back(facet);
    }

    std::vector<Scenery::Chunk> chunks;
    for (const auto& [tile, facets] : groups) {
        MeshBuilder crisp, soft;
        for (const Facet& facet : facets) {
            painter.paintCrisply(crisp, facet);
            painter.paintSoftly(soft, facet);
        }
        chunks.push_back({{{makeAsset(crisp.build()), crispRange}, {makeAsset(soft.build())}}});
    }
    return chunks;
}

}  // namespace cs
