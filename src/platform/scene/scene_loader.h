#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/list.h"

namespace cs {

class Scene;

struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

/// The game's scenes by build index, and which of them comes next.
class SceneLoader {
public:
    explicit SceneLoader(List<SceneEntry> scenes) : scenes_(std::move(scenes)) {}

    const List<SceneEntry>& all() const { return scenes_; }
    /// Throws `SceneError` for an unknown name.
    int indexOf(std::string_view name) const;

    /// The running scene's build index and name; -1 and empty before the first.
    int currentIndex() const { return current_; }
    std::string_view currentName() const;

    /// Changes scene at the end of this frame. Throws `SceneError` for an unknown index.
    void load(int index) { request(index, 0); }
    /// Changes scene a frame later, so that a loading screen shown now is what the player sees meanwhile.
    void loadInBackground(int index) { request(index, 1); }

private:
    friend class Engine;

    struct Request {
        int index;
        int framesLeft;
    };

    void request(int index, int frames);
    /// The scene to change to at the end of this frame, if any. It becomes the current one.
    const SceneEntry* takeDue();

    List<SceneEntry> scenes_;
    int current_ = -1;
    std::optional<Request> request_;
};

}  // namespace cs
