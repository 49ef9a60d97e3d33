/*
 * Gathers what one image needs into a `Shot`, either from the live components on a stage or from a
 * `Picture`. Both ways set the view and quality first, then add models with their blob shadows,
 * and place a fine and a coarse shadow zone. The stage's version also filters by the camera's
 * layers and adds grading, trails and particles, which a picture does not have.
 */
#include "platform/render/shot.h"

#include "platform/engine.h"
#include "platform/render/billboards.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr float fineShadowRange = 18;  ///< Metres: enough for the player's car and those beside it.

struct BlobStyle {
    Color color;
    float spread;  ///< The quad's size over the patch's: room for the soft edge.
};

constexpr BlobStyle loneBlob{Color::hex(0x05060c, 0.62f), 1.15f};
constexpr BlobStyle contactBlob{Color::hex(0x05060c, 0.55f), 1};  ///< On top of a real shadow.

// Adds one quad, level with `pose`, to the ground sprites. A zero `size` means no blob. The style
// depends on whether `shot.shadows` is set at the time of the call.
void addBlobShadow(Shot& shot, const Pose& pose, Vec2 size) {
    if (size == Vec2{}) return;
    const auto [color, spread] = shot.shadows ? contactBlob : loneBlob;
    // Fades the blob as the model tips over: whole up to about 32 degrees of tilt (up.y 0.85),
    // gone from 60 degrees (up.y 0.5).
    const float upright = smoothstep(0.5f, 0.85f, pose.up().y);
    // Half the quad's size, because the corners run from -1 to 1. A patch 2 m wide with a spread
    // of 1.15 reaches 1.15 m each way.
    const Vec2 reach = size * (spread / 2);
    for (const Vec2 corner : quadCorners) {
        shot.groundSprites.push_back({.position = pose.toWorld({corner.x * reach.x, 0, corner.y * reach.y}),
                                      .uv = spriteUv(SpriteShape::Slab, corner),
                                      .color = color.withAlpha(color.a * upright)});
    }
}

void castShadows(Shot& shot, const ShadowZone& fine, const ShadowZone& coarse) {
    shot.shadows = shadowCascades(shot.environment.towardsSun, fine, coarse);
}

// Vignette and bloom add up and stop at 1, so 0.6 and 0.6 give 1. Contrast and saturation
// multiply, so a value of 1 changes nothing.
Grade combined(const Grade& a, const Grade& b) {
    return {.vignette = clamp01(a.vignette + b.vignette),
            .contrast = a.contrast * b.contrast,
            .saturation = a.saturation * b.saturation,
            .bloom = clamp01(a.bloom + b.bloom)};
}

// Without models this is a default `Bounds`, which the caller tests with `empty()`.
Bounds boundsOf(const std::vector<Shot::Model>& models) {
    Bounds all;
    for (const Shot::Model& model : models) {
        const Bounds bounds = transformed(model.mesh->bounds, model.transform);
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    }
    return all;
}

}  // namespace

Shot shotOf(const Stage& stage, const Camera& camera, const Quality& quality) {
    Shot shot{.size = camera.engine().screenSize(),
              .view = camera.view(),
              .quality = quality,
              .time = camera.clock().now()};
    // Has to come before `castShadows`, which reads the sun's direction from the environment.
    // Without a sky the default environment stays.
    if (const Sky* sky = stage.latest<Sky>()) shot.environment = sky->environment;
    // Set before the models are added, because `addBlobShadow` picks its style by it. A fine range
    // of 18 m gives a ball with a radius of about 10.6 m, centred about 7.4 m ahead.
    if (quality.shadowTaps > 0) {
        castShadows(shot, ShadowZone::aheadOf(shot.view, fineShadowRange),
                    ShadowZone::aheadOf(shot.view, quality.shadowRange));
    }
    if (camera.postProcessing) {
        // The first volume's grade is taken as it is and later ones are combined with it. With no
        // volume the grade stays unset.
        for (const PostProcessVolume* volume : stage.all<PostProcessVolume>())
            shot.grade = shot.grade ? combined(*shot.grade, volume->grade) : volume->grade;
    }

    const auto seen = [&](const Component* part) { return camera.cullingMask.has(part->object().layer); };
    for (const SceneryRenderer* renderer : stage.all<SceneryRenderer>()) {
        if (seen(renderer) && renderer->scenery) shot.scenery.push_back(renderer->scenery);
    }
    for (const TrailRenderer* trail : stage.all<TrailRenderer>()) {
        if (seen(trail)) trail->addTo(shot.groundSprites);
    }
    for (const MeshRenderer* renderer : stage.all<MeshRenderer>()) {
        if (!seen(renderer) || !renderer->mesh) continue;
        const Pose pose = renderer->object().drawnPose();
        shot.models.push_back({renderer->mesh, matrixOf(pose, renderer->object().scale()),
                               renderer->materials, renderer->castsShadow});
        // The blob's centre is an offset in the object's own frame, so it turns with the object.
        addBlobShadow(shot, pose * Pose{renderer->blobShadowCentre}, renderer->blobShadow);
    }

    // The particles of all the systems seen go into one list, so that they can be ordered from
    // back to front across systems.
    std::vector<Particle> particles;
    for (const ParticleSystem* system : stage.all<ParticleSystem>()) {
        if (seen(system)) system->addTo(particles);
    }
    shot.airSprites = billboardsOf(particles, shot);
    return shot;
}

// Uses the highest quality level whatever the player has chosen, and leaves `time` at 0.
Shot shotOf(const Picture& picture, Size size) {
    Shot shot{.size = size,
              .view = picture.view,
              .quality = qualityLevels.back(),
              .environment = picture.environment,
              .sky = !picture.transparent};
    if (picture.scenery) shot.scenery.push_back(picture.scenery);
    for (const Picture::Model& model : picture.models) {
        if (!model.mesh) continue;
        shot.models.push_back({model.mesh, matrixOf(model.pose, model.scale), model.materials});
        addBlobShadow(shot, model.pose, model.blobShadow);
    }

    const ShadowZone whole = ShadowZone::aheadOf(shot.view, shot.view.farClip);
    const Bounds subject = boundsOf(shot.models);
    // The fine zone is centred on the models, with the full diagonal of their box as its radius: a
    // box of 2 by 1 by 4 m gives about 4.6 m, twice what it takes to enclose it. Without models it
    // covers the nearer half of the view's range instead.
    castShadows(shot,
                subject.empty() ? ShadowZone::aheadOf(shot.view, shot.view.farClip / 2)
                                : ShadowZone{subject.centre(), glm::length(subject.size())},
                whole);
    return shot;
}

}  // namespace cs
