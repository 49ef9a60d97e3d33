#pragma once

#include "common/keys.h"
#include "platform/ui/input_field.h"

namespace cs {

class Camera;

/// Metres.
inline constexpr float shortestDrawDistance = 100, longestDrawDistance = 500;

/// Brings the stored draw distance within its bounds, and gives it to every camera of the scene.
class DrawDistanceController : public Component {
public:
    List<Ref<Camera>> Cameras;
    float defaultDrawDistance = keys::drawDistance.fallback;
    float minDrawDistance = shortestDrawDistance;
    float maxDrawDistance = longestDrawDistance;

protected:
    void onStart() override;
    void apply(float distance);
};

/// The same, with a field to type the distance into.
class SetYourDrawDistance : public DrawDistanceController {
public:
    Ref<InputField> inputField;

    /// Takes any number. The next start brings it within the bounds.
    void SetDrawDistance(const std::string& text);

private:
    // The console may have changed it meanwhile.
    void onEnable() override { showStored(); }
    void onStart() override;
    void showStored();
};

}  // namespace cs
