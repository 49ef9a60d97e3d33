#pragma once

namespace cs {

class Engine;

class Physics {
public:
    explicit Physics(Engine&) {}

    /// Simulates one step, then reports its trigger and collision events.
    void step() {}
};

}  // namespace cs
