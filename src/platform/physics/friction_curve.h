#pragma once

namespace cs {

/// How a tyre's grip depends on its slip: it rises to the extremum, then eases to the asymptote.
/// Slip is sliding speed over ground speed; grip is force over load.
struct FrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.5f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;  ///< Scales both values.

    float gripAt(float slip) const;
    /// The most grip that a tyre now at `slip` can find within a step.
    float gripLimitAt(float slip) const;
    float peakGrip() const { return stiffness * extremumValue; }
    float lockedGrip() const { return stiffness * asymptoteValue; }

    bool operator==(const FrictionCurve&) const = default;
};

}  // namespace cs
