#pragma once

#include "platform/scene/component.h"

namespace cs {

/// Holds a widget of a full-screen canvas over a point above `target`, as the current camera sees it. It
/// hides the widget while the point is behind the camera or far off, and goes when the target goes.
class NameTagPlacement : public Component {
public:
    Ref<Object> target;
    float height = 1.2f;   ///< Metres above the target's origin.
    float farthest = 150;  ///< Metres from the camera beyond which it is not shown.

private:
    void onLateUpdate() override;
};

}  // namespace cs
