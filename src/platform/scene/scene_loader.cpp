/*
 * Finds scenes by name and holds at most one pending change, which `takeDue` counts down and then
 * makes current.
 */
#include "platform/scene/scene_loader.h"

#include <fmt/core.h>

#include "platform/scene/ref.h"

namespace cs {

int SceneLoader::indexOf(std::string_view name) const {
    for (int index = 0; index < scenes_.count(); ++index) {
        if (scenes_[index].name == name) return index;
    }
    throw SceneError(fmt::format("there is no scene '{}'", name));
}

std::string_view SceneLoader::currentName() const {
    return scenes_.has(current_) ? std::string_view(scenes_[current_].name) : std::string_view();
}

void SceneLoader::request(int index, int frames) {
    if (!scenes_.has(index)) throw SceneError(fmt::format("there is no scene with build index {}", index));
    // Asking again, as a trigger may in every frame, must not put the change off.
    if (request_) frames = std::min(frames, request_->framesLeft);
    request_ = Request{index, frames};
}

const SceneEntry* SceneLoader::takeDue() {
    // The count is tested before it drops: with 0 frames the first call takes the scene, while
    // with 1 the first call returns null and the second takes it.
    if (!request_ || request_->framesLeft-- > 0) return nullptr;
    current_ = request_->index;
    request_.reset();
    return &scenes_[current_];
}

}  // namespace cs
