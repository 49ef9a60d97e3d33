#pragma once

#include <array>

#include "platform/scene/object.h"

// What turns the selection keys into the car of a race scene.

namespace cs {

struct Cars {
    Ref<Object> CarObject;
    std::string CarKey;  ///< Its selection key.
};

/// When it is created, switches the selected car on and destroys the others. The first is only switched
/// off: it becomes the selected one if there is none.
class selectedcaractivation : public Component {
public:
    List<Cars> car;

private:
    void onCreate() override;
};

/// When it starts, leaves only the wheels of the selected set switched on.
class gamewheelselect : public Component {
public:
    struct Set {
        std::string key;  ///< Its selection key.
        std::array<Ref<Object>, 4> wheels;
    };

    List<Set> sets;

private:
    void onStart() override;
};

}  // namespace cs
