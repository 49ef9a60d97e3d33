#pragma once

#include "common/keys.h"
#include "platform/scene/object.h"

namespace cs {

/// The settings switch of the traffic, which the next scene obeys.
class MenuSettingsTraffic : public Component {
public:
    void On() { store().erase(keys::trafficOff); }
    void Off() { store().set(keys::trafficOff, "disabled"); }
};

/// When the player has switched traffic off, it takes away all that is on the traffic layer as the scene
/// starts: the cars, and what would bring more.
class OnOffTraffic : public Component {
private:
    void onStart() override;
};

}  // namespace cs
