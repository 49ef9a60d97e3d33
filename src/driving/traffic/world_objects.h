#pragma once

#include "platform/physics/rigid_body.h"

// Small pieces of behaviour for the things that stand about a map.

namespace cs {

/// Keeps one of `_Object`, drawn as the scene starts, and takes the others away.
class RandomlyActivatingObject : public Component {
public:
    List<Ref<Object>> _Object;

private:
    void onStart() override;
};

/// Gives a loose thing one push, half a second after it starts: from `forcePointTransform` towards its
/// centre of mass.
class MusorTestyoviy : public Component {
public:
    float forcik = 0;  ///< Newton seconds.
    Ref<Object> forcePointTransform;
    Ref<RigidBody> rb;

    void OH();

private:
    void onStart() override;
};

}  // namespace cs
