#pragma once

#include "platform/render/environment.h"
#include "platform/render/scenery.h"
#include "platform/render/stage.h"

namespace cs {

/// Draws a mesh where its object is, at its object's scale.
class MeshRenderer : public Staged<MeshRenderer> {
public:
    explicit MeshRenderer(Asset<Mesh> mesh = {}) : mesh(std::move(mesh)) {}

    Asset<Mesh> mesh;
    MaterialOverrides materials;
    bool castsShadow = true;
    /// Width and length, in metres, of a soft dark patch under the object; zero for none. It is the only
    /// shadow at the lowest quality, and seats the object on the ground at the others.
    Vec2 blobShadow{};
    /// Where the middle of that patch is in the object's frame: on the ground.
    Vec3 blobShadowCentre{};
};

/// Draws a map's scenery, which is in world space wherever the object is.
class SceneryRenderer : public Staged<SceneryRenderer> {
public:
    explicit SceneryRenderer(Asset<Scenery> scenery = {}) : scenery(std::move(scenery)) {}

    Asset<Scenery> scenery;
};

/// Gives the scene its sky, light and fog. The one enabled last counts; with none, the defaults hold.
class Sky : public Staged<Sky> {
public:
    explicit Sky(Environment environment = {}) : environment(std::move(environment)) {}

    Environment environment;
};

}  // namespace cs
