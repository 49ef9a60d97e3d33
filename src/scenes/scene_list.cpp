#include "scenes/scene_list.h"

#include "scenes/boot/boot.h"
#include "scenes/menu/menu.h"

namespace cs {

List<SceneEntry> gameScenes() {
    const auto empty = [](Scene&) {};
    return {{"boot", buildBoot}, {"menu", buildMenu}, {"solo-beach", empty}, {"time-beach", empty}};
}

}  // namespace cs
