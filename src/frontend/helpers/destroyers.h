#pragma once

#include "platform/scene/object.h"

namespace cs {

/// Destroys its own object `Timer` seconds after it starts.
class DestroyingByTimer : public Component {
public:
    float Timer = 0;

    void Destoying() { object().destroy(); }

private:
    void onStart() override {
        after("Destoying", Timer, [this] { Destoying(); });
    }
};

/// Destroys `legenda` when it is enabled, unless that is gone already.
class deleteee : public Component {
public:
    Ref<Object> legenda;

private:
    void onEnable() override {
        if (legenda) legenda->destroy();
    }
};

/// Destroys `_dest` when it is enabled, unless that is gone already.
class autodestroyy : public Component {
public:
    Ref<Object> _dest;

private:
    void onEnable() override {
        if (_dest) _dest->destroy();
    }
};

}  // namespace cs
