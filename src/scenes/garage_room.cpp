#include "scenes/garage_room.h"

#include "common/tags.h"

namespace cs {

GarageRoom addGarageRoom(Scene& scene) {
    Object& eye = scene.create("garage camera", {{-1.5f, 1.4f, -7}, euler(6, 0, 0)});
    eye.tag = tags::mainCamera;
    return {scene.create("show spot", {{0, 0.4f, 0}, euler(0, 215, 0)}), eye.add<Camera>()};
}

}  // namespace cs
