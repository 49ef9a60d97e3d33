#pragma once

#include "platform/scene/object.h"

namespace cs {

/// Acts on how far away the player's car is: when it starts, and then once in every period.
class PlayerWatcher : public Component {
public:
    Ref<Object> _target;  ///< The player's car.

protected:
    /// In seconds.
    explicit PlayerWatcher(float period) : period_(period) {}

    void onStart() override;

private:
    /// In whole metres.
    virtual void playerIsAt(int distance) = 0;

    Routine watch();

    float period_;
};

}  // namespace cs
