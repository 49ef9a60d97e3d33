/*
 * Runs an engine by hand in frames of fixed length and collects its log through a listener, whose
 * errors are checked at destruction.
 */
#include "support/test_game.h"

namespace cs {

TestGame::TestGame(EngineSetup setup) : engine_(listenedTo(std::move(setup))) {}

TestGame::~TestGame() {
    EXPECT_THAT(errors_, testing::IsEmpty()) << "the game logged errors";
}

void TestGame::build(const std::function<void(Scene&)>& build) {
    scene().build([&] { build(scene()); });
}

void TestGame::playFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine_.playFrame(frameLength);
}

void TestGame::play(double seconds) {
    // Rounds to whole frames: 0.5 seconds plays 30.
    playFrames(roundToInt(seconds / frameLength));
}

EngineSetup TestGame::listenedTo(EngineSetup setup) {
    setup.printLogFrom = LogLevel::Silent;
    // Captures `this`, and can be called while the engine is constructed, so both lists must be
    // declared before `engine_`.
    setup.logListener = [this](LogLevel level, std::string_view line) {
        logged_.emplace_back(line);
        if (level == LogLevel::Error) errors_.emplace_back(line);
    };
    return setup;
}

}  // namespace cs
