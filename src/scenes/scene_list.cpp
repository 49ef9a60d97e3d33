#include "scenes/scene_list.h"

namespace cs {

List<SceneEntry> gameScenes() {
    const auto empty = [](Scene&) {};
    return {{"boot", empty}, {"menu", empty}, {"solo-beach", empty}, {"time-beach", empty}};
}

}  // namespace cs
