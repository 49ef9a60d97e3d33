/*
 * Builds shots of one two-surface mesh and checks how DrawQueue sorts their models into instanced
 * draws. Each draw names a run in the queue's shared list of instances, so the tests turn that run
 * back into depths and compare those. Opaque surfaces are grouped by look and handedness, blended
 * ones stay single and sorted by distance, and shadow casters are gathered for one cascade at a
 * time.
 */
#include "platform/render/draw_queue.h"

#include <gmock/gmock.h>

#include "content/modelling/mesh_builder.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

constexpr Material seeThrough{.blend = Material::Blend::Alpha};

/// A box with a see-through pane in front of it.
Asset<Mesh> boxBehindGlass() {
    MeshBuilder builder;
    builder.box({}, Vec3(1), colors::white);
    builder.use(seeThrough);
    builder.quad({-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, colors::white);
    return makeAsset(builder.build());
}

/// Looks along +z from the origin.
Shot shotOf(std::vector<Shot::Model> models) {
    return {.size = {160, 90}, .view = {}, .quality = qualityLevels.back(), .models = std::move(models)};
}

// A negative scale on one axis mirrors the model, which the first test uses to force a separate
// draw.
Mat4 at(float z, Vec3 scale = Vec3(1)) {
    return matrixOf(Pose{{0, 0, z}}, scale);
}

/// How far ahead each instance of `draw` stands.
std::vector<float> depthsOf(const DrawQueue& queue, const DrawQueue::Draw& draw) {
    std::vector<float> depths;
    // The last column of the third row is the z translation. It equals the distance ahead only
    // because the shots look along +z from the origin.
    for (std::size_t i = 0; i < draw.instanceCount; ++i)
        depths.push_back(queue.instances[draw.firstInstance + i].rows[2].w);
    return depths;
}

TEST(DrawQueue, AlikeModelsAreOneDrawOfEachSurfaceAndTheRestStandApart) {
    const Asset<Mesh> mesh = boxBehindGlass();
    const MaterialOverrides red{{0, {.tint = {1, 0, 0}}}};
    // Of the seven models the one at -10 is left out. The plain ones at 30, 10 and 20 share a draw
    // in the order of the shot, the red ones at 20 and 50 make a second, and the mirrored one at
    // 40 a third.
    const Shot shot = shotOf({{mesh, at(30)},
                              {mesh, at(10)},
                              {mesh, at(-10)},  // Behind the eye.
                              {mesh, at(20), red},
                              {mesh, at(40, {-1, 1, 1})},
                              {mesh, at(50), red},
                              {mesh, at(20)}});
    const DrawQueue queue = DrawQueue::visible(shot);

    std::vector<std::tuple<std::vector<float>, Color, bool>> opaque;
    for (const DrawQueue::Draw& draw : queue.opaque)
        opaque.emplace_back(depthsOf(queue, draw), draw.material->tint, draw.mirrored);
    EXPECT_THAT(opaque, ElementsAre(std::tuple(std::vector{30.0f, 10.0f, 20.0f}, colors::white, false),
                                    std::tuple(std::vector{20.0f, 50.0f}, Color{1, 0, 0}, false),
                                    std::tuple(std::vector{40.0f}, colors::white, true)));

    // See-through surfaces are drawn one model at a time, from the farthest.
    std::vector<float> blended;
    for (const DrawQueue::Draw& draw : queue.blended) {
        EXPECT_EQ(draw.instanceCount, 1u);
        blended.push_back(depthsOf(queue, draw).front());
    }
    EXPECT_THAT(blended, ElementsAre(50, 40, 30, 20, 20, 10));
}

TEST(DrawQueue, CastersAreGroupedWithoutThoseThatCastNoShadow) {
    const Asset<Mesh> mesh = boxBehindGlass();
    Shot shot = shotOf({{mesh, at(10)}, {mesh, at(12), {}, false}, {mesh, at(14)}});
    // All three models stand within 2 of the cascades' centre at 12, so the one at 12 can be
    // absent only because of its false flag.
    shot.shadows = shadowCascades(glm::normalize(Vec3(1, 2, 1)), {{0, 0, 12}, 20}, {{0, 0, 12}, 40});

    const DrawQueue casters = DrawQueue::casters(shot, 0);
    ASSERT_THAT(casters.opaque, ElementsAre(Field(&DrawQueue::Draw::instanceCount, 2)));
    EXPECT_THAT(depthsOf(casters, casters.opaque[0]), UnorderedElementsAre(10, 14));
}

}  // namespace
}  // namespace cs
