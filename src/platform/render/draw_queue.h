#pragma once

#include <span>

#include "platform/render/shot.h"

namespace cs {

/// The surfaces that one pass over a shot has to draw: culled, at the right detail, instanced and sorted.
/// It points into the shot, which has to outlive it.
class DrawQueue {
public:
    struct Instance {
        glm::mat3x4 rows;  ///< Of its transform.
        Color32 tint;
    };

    struct Draw {
        const Asset<Mesh>* mesh;
        const Mesh::Surface* surface;
        const Material* material;
        std::size_t firstInstance;
        std::size_t instanceCount;
        float distance;  ///< From the camera.
        bool mirrored;
    };

    /// What the camera sees.
    static DrawQueue visible(const Shot& shot);
    /// What casts a shadow that is looked up in one of the shot's cascades, at the detail at which the camera
    /// sees it.
    static DrawQueue casters(const Shot& shot, std::size_t cascade);
    /// The environment's backdrop, round the origin.
    static DrawQueue backdrop(const Shot& shot);

    std::vector<Instance> instances;
    std::vector<Draw> opaque;   ///< From front to back, so that what is hidden is not shaded.
    std::vector<Draw> blended;  ///< From back to front.

private:
    struct Cascade {
        Vec3 light;  ///< The way it travels.
        Frustum whole;
        std::optional<Frustum> finer;  ///< The part in which another cascade is looked up instead.
    };

    explicit DrawQueue(const Shot& shot);

    bool wants(const Bounds& bounds) const;
    void addWorld(const Shot& shot);
    void addModels(const std::vector<Shot::Model>& models);
    void addChunk(const Scenery::Chunk& chunk);
    void addProps(const Scenery::Props& props);
    /// Queues `mesh` for every instance from `firstInstance` on, at `distance`. Given the distance of `each`
    /// instance, its see-through surfaces are queued for each on its own instead, to be sorted among the
    /// rest.
    void addSurfaces(const Asset<Mesh>& mesh, std::size_t firstInstance, float distance,
                     const MaterialOverrides& overrides = {}, bool mirrored = false,
                     std::span<const float> each = {});

    Frustum frustum_;
    Vec3 eye_;
    float detailRange_;
    std::optional<Cascade> cascade_;  ///< With one, only its casters are queued.
};

}  // namespace cs
