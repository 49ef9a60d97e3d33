#include "support/probe.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Waiting : public testing::Test {
protected:
    std::function<void()> note(const char* entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    Routine countEvery(double seconds, int& count) {
        for (;;) {
            co_await waitSeconds(seconds);
            ++count;
        }
    }

    Journal journal;
    TestGame game;
    Object& object = game.scene().create("object");
    Probe& probe = object.add<Probe>();
};

TEST_F(Waiting, ClocksDoNotDriftAtAnUnevenFrameRate) {
    int repeated = 0, rearmed = 0, waited = 0;
    const std::function<void()> tick = [&] {
        ++rearmed;
        probe.after("Tick", 1, tick);
    };
    probe.after("Tick", 1, tick);
    probe.every("Repeat", 1, 1, [&] { ++repeated; });
    probe.run(countEvery(1, waited));
    Random random;
    while (game.engine().clock().now() < 600.5) game.engine().playFrame(random.range(0.005f, 0.1f));
    EXPECT_THAT((std::vector{repeated, rearmed, waited}), testing::Each(600));
}

TEST_F(Waiting, ATimerFasterThanTheFramesBuildsUpNoDebt) {
    int ticks = 0;
    probe.every("Fast", 0, 0.001f, [&] {
        if (++ticks == 120) probe.after("Slow", 1, note("slow"));
    });
    game.play(2.9);
    EXPECT_THAT(journal, IsEmpty());
    game.play(0.2);
    EXPECT_THAT(journal, ElementsAre("slow"));

    game.engine().clock().setTimeScale(0);
    game.playFrames();
    const int beforePause = ticks;
    game.play(1);
    EXPECT_EQ(ticks, beforePause);
}

TEST_F(Waiting, TimersFireInOrderAndAreCancelledByNameAndOwner) {
    Probe& other = object.add<Probe>();
    probe.after("Twice", 0.012f, note("second"));
    probe.after("Twice", 0.011f, note("first"));
    probe.after("Cancel", 0.013f, [&] { probe.cancel("Doomed"); });
    probe.after("Doomed", 0.014f, note("cancelled in its own frame"));
    probe.every("Doomed", 1, 1, note("cancelled"));
    other.after("Doomed", 1, note("another's"));
    EXPECT_TRUE(probe.pending("Twice"));
    game.play(2);
    EXPECT_THAT(journal, ElementsAre("first", "second", "another's"));
    EXPECT_FALSE(probe.pending("Twice"));
}

TEST_F(Waiting, SwitchingOffEndsRoutinesOnlyAndDestructionEndsAll) {
    int timer = 0, routine = 0, task = 0;
    probe.every("Timer", 1, 1, [&] { ++timer; });
    probe.run(countEvery(1, routine));
    probe.launch(countEvery(1, task));
    probe.setEnabled(false);
    game.play(1);
    object.setActive(false);
    probe.run(countEvery(1, routine));
    game.play(1);
    object.setActive(true);
    game.play(1);
    object.destroy();
    game.play(2);
    EXPECT_THAT((std::vector{timer, routine, task}), ElementsAre(3, 1, 3));
}

TEST_F(Waiting, GameTimeCountsAndFramesGoOnInAPause) {
    int seconds = 0, frames = 0;
    probe.run(countEvery(1, seconds));
    const RoutineId eachFrame = probe.run(countEvery(0, frames));
    game.engine().clock().setTimeScale(0);
    game.playFrames(100);
    probe.stop(eachFrame);
    game.engine().clock().setTimeScale(0.5f);
    game.play(4);
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(frames, 100);
}

TEST_F(Waiting, ATaskHandsItsResultOrItsFailureToTheRoutineThatAwaitsIt) {
    bool ready = false;
    const auto fetch = [&](std::string answer) -> Task<std::string> {
        co_await waitUntil([&] { return ready; });
        if (answer.empty()) throw SceneError("no answer");
        co_return answer;
    };
    const auto ask = [&]() -> Routine {
        journal.push_back("asked");
        journal.push_back(co_await fetch("answered"));
        journal.push_back(co_await fetch(""));
    };
    probe.run(ask());
    game.play(1);
    EXPECT_THAT(journal, ElementsAre("asked"));
    ready = true;
    game.play(1);
    EXPECT_THAT(journal, ElementsAre("asked", "answered"));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(Waiting, ARoutineMayEndItselfAndItsLocalsAreReleased) {
    const std::function<void(Object&)> endings[] = {[](Object& own) { own.setActive(false); },
                                                    [](Object& own) { own.destroy(); },
                                                    [](Object&) { throwEmptyRef(); }};
    for (const auto& end : endings) {
        for (const bool inCondition : {false, true}) {
            Object& own = game.scene().create("own");
            const auto token = std::make_shared<int>();
            const auto routine = [&](std::shared_ptr<int>) -> Routine {
                co_await waitUntil([&] {
                    if (inCondition) end(own);
                    return true;
                });
                if (!inCondition) end(own);
                co_await nextFrame();
                journal.push_back("resumed");
            };
            own.add<Probe>().run(routine(token));
            game.playFrames(3);
            EXPECT_EQ(token.use_count(), 1);
        }
    }
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(game.takeErrors().size(), 2u);
}

}  // namespace
}  // namespace cs
