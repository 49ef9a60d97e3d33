#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace cs {

enum class Ease { Linear, In, Out, InOut, Overshoot };

/// How far a change has got when `progress` of its time (clamped to 0..1) has passed.
float eased(Ease ease, float progress);

/// One value on its way to a target. It ends with its owner.
struct Tween {
    Ref<Component> owner;
    std::string_view property;  ///< Which of the owner's values it changes.
    std::function<Vec2()> read;
    std::function<void(Vec2)> write;
    Vec2 target{};
    float seconds = 0;
    Ease ease = Ease::Out;
    float elapsed = 0;           ///< Seconds; negative while it waits to begin.
    std::optional<Vec2> origin;  ///< Read when it begins.
};

class Tweens {
public:
    void start(Tween tween) { running_.push_back(std::move(tween)); }
    void stopAllOf(const Component& owner);
    void advance(float seconds);

private:
    /// Takes the value over from the tweens that began before.
    void begin(Tween& tween);

    std::vector<Tween> running_;
};

}  // namespace cs
