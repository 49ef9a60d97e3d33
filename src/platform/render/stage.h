#pragma once

#include <tuple>
#include <vector>

#include "platform/scene/component.h"

namespace cs {

class Camera;
class MeshRenderer;
class ParticleSystem;
class PostProcessVolume;
class SceneryRenderer;
class Sky;
class TrailRenderer;

/// The live components that have a say in the picture, each kind in the order in which they were enabled.
class Stage {
public:
    /// The stage of the game that `component` belongs to.
    static Stage& of(const Component& component);

    template <class T>
    const std::vector<T*>& all() const {
        return std::get<Cast<T>>(casts_);
    }

    /// The `T` that was enabled last, if there is one.
    template <class T>
    T* latest() const {
        return all<T>().empty() ? nullptr : all<T>().back();
    }

    template <class T>
    void enter(T& component) {
        std::get<Cast<T>>(casts_).push_back(&component);
    }

    template <class T>
    void leave(T& component) {
        std::erase(std::get<Cast<T>>(casts_), &component);
    }

private:
    template <class T>
    using Cast = std::vector<T*>;

    std::tuple<Cast<Camera>, Cast<MeshRenderer>, Cast<ParticleSystem>, Cast<PostProcessVolume>,
               Cast<SceneryRenderer>, Cast<Sky>, Cast<TrailRenderer>>
        casts_;
};

/// A component of type `Self` that is on the stage while it is live.
template <class Self>
class Staged : public Component {
protected:
    void onEnable() override { Stage::of(*this).enter(static_cast<Self&>(*this)); }
    void onDisable() override { Stage::of(*this).leave(static_cast<Self&>(*this)); }
};

}  // namespace cs
