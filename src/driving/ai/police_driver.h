#pragma once

#include "driving/ai/ai_driver.h"

namespace cs {

/// Drives a police car. A drift zone makes it pull to one side for a while.
class PoliceAIControl : public AIDriver {
public:
    static constexpr float m_DriftDuration = 2;  ///< Seconds.

    bool m_StopChasing = false;  ///< It lets go of the car, whose wheels keep their last torques.

    /// Backs up for that long, or until an earlier call's time is up.
    void GoBack(int seconds) { reverseFor(static_cast<float>(seconds)); }
    void StopChasing() { m_StopChasing = true; }
    void StartChasing() { m_StopChasing = false; }

    void onTriggerEnter(Collider& other) override;

private:
    void onStep() override;
    float caution() const override { return directionCaution(); }

    void HandleDrift();

    float m_DriftTimer = 0;      ///< Seconds left.
    float m_DriftDirection = 1;  ///< 1 to the right, -1 to the left.
};

}  // namespace cs
