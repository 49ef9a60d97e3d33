/*
 * Pushes key events into a test game and checks what the game's callbacks and the input queries
 * see of them once frames are played.
 */
#include "platform/input/input.h"

#include "support/probe.h"
#include "support/test_game.h"

namespace cs {
namespace {

TEST(Input, FramesAndStepsEachSeeATapOnceAtAnyFrameRate) {
    for (const double frame : {1.0 / 240, 1.0 / 60, 1.0 / 12}) {
        TestGame game;
        Input& input = game.engine().input();
        Probe& probe = game.scene().create("driver").add<Probe>();
        std::map<std::string, std::string> seen;
        for (const char* callback : {"step", "update"}) {
            // The callback name is captured by copy, since the loop variable is gone by the time
            // the frames play.
            probe.on[callback] = [&, callback] {
                if (input.pressed(Key::Space)) seen[callback] += "pressed ";
                if (input.held(Key::Space)) seen[callback] += "held ";
                if (input.released(Key::Space)) seen[callback] += "released";
            };
        }
        // Down and up both arrive before the first frame, so the key is already up again when
        // anything asks about it. The tap must still show as pressed, held and released.
        input.push(KeyEvent{Key::Space, true});
        input.push(KeyEvent{Key::Space, false});
        for (int count = 0; count < 20; ++count) game.engine().playFrame(frame);
        EXPECT_EQ(seen["step"], "pressed held released") << frame;
        EXPECT_EQ(seen["update"], "pressed held released") << frame;
    }
}

TEST(Input, ARepeatIsNoPressAndTypingDoesNotDrive) {
    TestGame game;
    Input& input = game.engine().input();
    const auto pressW = [&] {
        input.push(KeyEvent{Key::W, true});
        game.playFrames();
    };
    pressW();
    pressW();
    EXPECT_TRUE(input.held(Key::W));
    EXPECT_FALSE(input.pressed(Key::W));

    // While typing, the key no longer counts as held, yet its event stays listed for whoever reads
    // text.
    input.setTyping(true);
    pressW();
    EXPECT_FALSE(input.held(Key::W));
    EXPECT_EQ(input.events().size(), 1u);
}

}  // namespace
}  // namespace cs
