#pragma once

#include "driving/ai/ai_driver.h"

namespace cs {

class ParticleSystem;
class TrailRenderer;

/// Drives rivals and traffic. A racer has a drift mode for as long as it is in a drift zone.
class CarAIControl : public AIDriver {
public:
    float m_CautiousMaxDistance = 100;  ///< Metres from the target at which it starts to slow.
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_Finished = false;  ///< It lets go of the car, whose wheels keep their last torques.
    bool _isRacer = false;
    List<Ref<TrailRenderer>> trails;       ///< Drawn in drift mode,
    List<Ref<ParticleSystem>> _particles;  ///< and these played.
    /// Where the drift's pushes come from: the left one while the target is at a world x of 0 or less.
    Ref<Object> _driftToLeft, _driftToRight;
    float driftForce = 1000;  ///< Newton seconds in a push.
    bool canDrift = true;

    /// Backs up for that long from now, even if it was backing up already.
    void GoBack(float seconds);
    void DisableDrift(float seconds);
    void EnableDrift() { canDrift = true; }

    void onTriggerEnter(Collider& other) override { crossZone(other, true); }
    void onTriggerExit(Collider& other) override { crossZone(other, false); }

private:
    void onCreate() override;
    void onStep() override;
    float caution() const override;

    void crossZone(const Collider& zone, bool inwards);
    void showDrift();
    void HandleDrift();
    void CalculateTargetDrift();
};

}  // namespace cs
