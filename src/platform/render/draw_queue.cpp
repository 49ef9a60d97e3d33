/*
 * Turns a shot's models and scenery into runs of instances and the draws that refer to them, for
 * the camera, one shadow cascade or the backdrop. The first two share a path: addWorld gathers
 * what passes the culling test, which changes when a cascade is set, and then sorts the draws.
 * Distances are taken from the camera's eye even for shadows, so a caster uses the level of detail
 * that the camera sees. Draws hold pointers to meshes and materials, which must outlive the queue.
 */
#include "platform/render/draw_queue.h"

namespace cs {

namespace {

/// The last share of its range, over which a prop shrinks away instead of popping.
constexpr float shrinkingShare = 0.12f;

/// The share of a cascade's width that no look-up in the next coarser one reaches into.
constexpr float cascadeCoreShare = 0.95f;

// Transposing first puts the matrix's rows into the three columns that are kept. The row dropped
// is 0, 0, 0, 1 for an affine transform.
DrawQueue::Instance instanceOf(const Mat4& transform, Color32 tint = {}) {
    return {glm::mat3x4(glm::transpose(transform)), tint};
}

float distanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

/// The box round whatever has `bounds`, however it is turned about the vertical.
Bounds sweptRound(const Bounds& bounds) {
    // The turn is about the origin, not the box's centre, so the farthest reach on each axis
    // counts: x from -1 to 3 and z from -4 to 2 give a radius of 5.
    const Vec3 corner = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    const float radius = std::hypot(corner.x, corner.z);
    return {{-radius, bounds.min.y, -radius}, {radius, bounds.max.y, radius}};
}

}  // namespace

DrawQueue::DrawQueue(const Shot& shot)
    : frustum_(shot.worldToClip()), eye_(shot.view.pose.position), detailRange_(shot.quality.detailRange) {}

DrawQueue DrawQueue::visible(const Shot& shot) {
    DrawQueue queue(shot);
    queue.addWorld(shot);
    return queue;
}

DrawQueue DrawQueue::casters(const Shot& shot, std::size_t cascade) {
    const View& sun = (*shot.shadows)[cascade];
    DrawQueue queue(shot);
    queue.cascade_ = Cascade{sun.pose.forward(), Frustum(sun.worldToClip(1)), {}};
    // What lies wholly within the finer cascade's core is left to that cascade. The first has none
    // finer, so it leaves nothing out.
    if (cascade > 0) {
        View finer = (*shot.shadows)[cascade - 1];
        finer.orthographicHeight *= cascadeCoreShare;
        queue.cascade_->finer.emplace(finer.worldToClip(1));
    }
    queue.addWorld(shot);
    return queue;
}

DrawQueue DrawQueue::backdrop(const Shot& shot) {
    DrawQueue queue(shot);
    queue.instances.push_back(instanceOf(Mat4(1)));
    if (shot.environment.backdrop) queue.addSurfaces(shot.environment.backdrop, 0, 0);
    return queue;
}

bool DrawQueue::wants(const Bounds& bounds) const {
    if (!cascade_) return frustum_.touches(bounds);
    const auto& [light, whole, finer] = *cascade_;
    // A caster out of view still counts if its shadow can fall into view.
    return whole.touches(bounds) && frustum_.liesInPathOf(bounds, light) &&
           !(finer && finer->contains(bounds));
}

void DrawQueue::addWorld(const Shot& shot) {
    addModels(shot.models);
    for (const Asset<Scenery>& scenery : shot.scenery) {
        for (const Scenery::Chunk& chunk : scenery->chunks) addChunk(chunk);
        for (const Scenery::Props& props : scenery->props) addProps(props);
    }
    // Water lies under the land, and is the dearest thing to shade for nothing. Going by the far side puts a
    // room or a patch of ground after what stands in it.
    std::ranges::stable_sort(opaque, {}, [](const Draw& draw) {
        // A room at 15 m with a diagonal of 20 m sorts at 25, after a prop at 18 m with a diagonal
        // of 2 m, which sorts at 19.
        const float farSide = draw.distance + glm::length((*draw.mesh)->bounds.size()) / 2;
        return std::pair(draw.material->shading == Material::Shading::Water, farSide);
    });
    std::ranges::stable_sort(blended, std::greater(), &Draw::distance);
}

void DrawQueue::addModels(const std::vector<Shot::Model>& models) {
    // Models that look alike are one run of instances, whose every surface is one draw.
    struct Run {
        const Shot::Model* first;
        bool mirrored;
        std::vector<Instance> instances;
        std::vector<float> distances;
    };
    std::vector<Run> runs;
    for (const Shot::Model& model : models) {
        const Bounds bounds = transformed(model.mesh->bounds, model.transform);
        if ((cascade_ && !model.castsShadow) || !wants(bounds)) continue;
        // Mirroring reverses the winding of the triangles, so mirrored instances can't share a
        // draw with the rest.
        const bool mirrored = glm::determinant(model.transform) < 0;
        auto run = std::ranges::find_if(runs, [&](const Run& run) {
            return &*run.first->mesh == &*model.mesh && run.mirrored == mirrored &&
                   run.first->materials == model.materials;
        });
        if (run == runs.end()) run = runs.insert(run, Run{&model, mirrored, {}, {}});
        run->instances.push_back(instanceOf(model.transform));
        run->distances.push_back(glm::distance(bounds.centre(), eye_));
    }
    for (const Run& run : runs) {
        const std::size_t firstInstance = instances.size();
        instances.insert(instances.end(), run.instances.begin(), run.instances.end());
        addSurfaces(run.first->mesh, firstInstance, std::ranges::min(run.distances), run.first->materials,
                    run.mirrored, run.distances);
    }
}

void DrawQueue::addChunk(const Scenery::Chunk& chunk) {
    if ((cascade_ && !chunk.castsShadow) || chunk.details.empty()) return;
    const Bounds& bounds = chunk.details.front().mesh->bounds;
    if (!wants(bounds)) return;

    const float distance = distanceTo(bounds, eye_) / detailRange_;
    const auto detail =
        std::ranges::find_if(chunk.details, [&](const auto& d) { return distance <= d.upTo; });
    // The first match wins, so details must run from near to far. Past the last one, the chunk
    // isn't drawn.
    if (detail == chunk.details.end()) return;
    instances.push_back(instanceOf(Mat4(1)));
    addSurfaces(detail->mesh, instances.size() - 1, glm::distance(bounds.centre(), eye_));
}

void DrawQueue::addProps(const Scenery::Props& props) {
    if (cascade_ && !props.castsShadow) return;
    // Below zero, so that a prop at distance 0 passes the first band's test. Each band excludes
    // its lower end and includes its upper one, so no prop is drawn at two levels.
    float from = -1;
    for (const Scenery::Detail& detail : props.details) {
        const Bounds bounds = sweptRound(detail.mesh->bounds);
        const std::size_t firstInstance = instances.size();
        float nearest = INFINITY;
        for (const auto& [position, yaw, scale, tint] : props.placements) {
            const float distance = glm::distance(position, eye_) / detailRange_;
            if (distance <= from || distance > detail.upTo) continue;
            if (!wants({position + bounds.min * scale, position + bounds.max * scale})) continue;

            // If the last detail ends at 100, a prop keeps its full size up to 88, has half of it
            // at 94 and vanishes at 100.
            const float left = fraction(1, 1 - shrinkingShare, distance / props.details.back().upTo);
            instances.push_back(
                instanceOf(matrixOf({position, angleAxis(yaw, axis::up)}, Vec3(scale * left)), tint));
            nearest = std::min(nearest, distance * detailRange_);
        }
        if (instances.size() > firstInstance) addSurfaces(detail.mesh, firstInstance, nearest);
        from = detail.upTo;
    }
}

void DrawQueue::addSurfaces(const Asset<Mesh>& mesh, std::size_t firstInstance, float distance,
                            const MaterialOverrides& overrides, bool mirrored, std::span<const float> each) {
    for (std::size_t slot = 0; slot < mesh->surfaces.size(); ++slot) {
        const Mesh::Surface& surface = mesh->surfaces[slot];
        if (surface.indexCount == 0) continue;
        const Material& material = overrides.contains(slot) ? overrides.at(slot) : surface.material;
        const auto draw = [&](std::size_t first, std::size_t count, float at) {
            return Draw{&mesh, &surface, &material, first, count, at, mirrored};
        };
        // Counts to the end of the list, so a run's instances must be the last ones added before
        // this call.
        const std::size_t count = instances.size() - firstInstance;
        if (material.blend == Material::Blend::Opaque) {
            opaque.push_back(draw(firstInstance, count, distance));
        } else if (each.empty()) {
            blended.push_back(draw(firstInstance, count, distance));
        } else {
            // Blended instances must be ordered one by one among all that is blended, so each gets
            // its own draw. Distances follow the order of the run's instances.
            for (std::size_t i = 0; i < count; ++i) blended.push_back(draw(firstInstance + i, 1, each[i]));
        }
    }
}

}  // namespace cs
