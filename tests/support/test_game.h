#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace cs {

/// A real engine with no devices and no disk, played at 60 frames a second.
/// An error in its log that the test does not take fails the test.
class TestGame {
public:
    static constexpr double frameLength = 1.0 / 60;

    explicit TestGame(EngineSetup setup = {});
    ~TestGame();

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    Store& store() { return engine_.store(); }

    /// Builds objects as a scene does: nothing is created or enabled until `build` returns.
    void build(const std::function<void(Scene&)>& build);
    void playFrames(int count = 1);
    void play(double seconds);

    /// Every line logged so far, of any level.
    const std::vector<std::string>& logged() const { return logged_; }
    /// The errors logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    EngineSetup listenedTo(EngineSetup setup);

    std::vector<std::string> logged_;
    std::vector<std::string> errors_;
    Engine engine_;
};

}  // namespace cs
