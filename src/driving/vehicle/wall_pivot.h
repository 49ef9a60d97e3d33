#pragma once

#include "platform/physics/wheel_collider.h"

namespace cs {

/// Frees a car that has stopped with its nose against a wall, where its tyres alone would hold it for good.
/// While the engine pulls, the nose slides along the wall, the way the front wheels point.
class WallPivot : public Component {
public:
    explicit WallPivot(Ref<WheelCollider> frontWheel) : frontWheel_(frontWheel) {}

    void onCollisionStay(const Collision& collision) override;

private:
    Ref<WheelCollider> frontWheel_;
};

}  // namespace cs
