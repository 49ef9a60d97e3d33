#pragma once

#include <string>
#include <string_view>

namespace cs::lobby {

/// A scene named in a scene's wiring: the name under which the game lists it.
class SceneReference {
public:
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
    void ScenePath(std::string path) { scenePath = std::move(path); }

    operator const std::string&() const { return scenePath; }
    operator std::string_view() const { return scenePath; }
};

/// What a session row hands to the start: the name of the session to join.
struct ContainerData {
    std::string roomName;
};

}  // namespace cs::lobby
