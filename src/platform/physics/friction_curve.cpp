#include "platform/physics/friction_curve.h"

#include "platform/core/math.h"

namespace cs {

namespace {

constexpr float leastExtremumSlip = 0.01f;
/// A drift pushes the extremum past the asymptote, which then stays this many times further out.
constexpr float leastAsymptoteRatio = 1.5f;

}  // namespace

float FrictionCurve::gripAt(float slip) const {
    const float peakSlip = std::max(extremumSlip, leastExtremumSlip);
    if (slip < peakSlip) {
        // The power of 3/4 keeps some bite at small slips, however far out the extremum lies.
        const float root = std::sqrt(slip / peakSlip);
        const float t = root * std::sqrt(root);
        return peakGrip() * t * (2 - t);
    }
    const float settledSlip = std::max(asymptoteSlip, leastAsymptoteRatio * peakSlip);
    return blend(peakGrip(), lockedGrip(), smoothstep(peakSlip, settledSlip, slip));
}

float FrictionCurve::gripLimitAt(float slip) const {
    return slip < std::max(extremumSlip, leastExtremumSlip) ? peakGrip() : gripAt(slip);
}

}  // namespace cs
