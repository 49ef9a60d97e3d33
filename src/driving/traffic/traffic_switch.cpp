#include "driving/traffic/traffic_switch.h"

#include "common/tags.h"
#include "platform/scene/scene.h"

namespace cs {

void OnOffTraffic::onStart() {
    if (!store().has(keys::trafficOff)) return;
    const auto onTrafficLayer = [](const Object& object) { return object.layer == layers::traffic; };
    for (const Ref<Object>& object : scene().findObjects(onTrafficLayer)) object->destroy();
}

}  // namespace cs
