/*
 * Plays the police chase from the menu to its result and checks what the player is paid or fined.
 * The fixture enters the chase through a script, then steps the game while noting the dispatcher's
 * time and score, from which the tests work out the expected reputation and cash. Further waits
 * after a result make sure that nothing is paid twice. A second fixture turns on loopback sound to
 * hear which language the radio speaks.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "common/keys.h"
#include "driving/police/dispatcher.h"
#include "driving/races/route.h"
#include "platform/scene/scene.h"
#include "playtest/script.h"
#include "scenes/world/world_scene.h"
#include "support/speech.h"

namespace cs::playtest {
namespace {

/// The real game, in the chase that is entered from the menu.
struct Chase : testing::Test {
    explicit Chase(AudioOutput audio = AudioOutput::None)
        : game({.audio = audio, .printLogFrom = LogLevel::Warning}) {}

    void play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        playScript(game, script, "script", out);
    }

    // The extra lines come after the defaults and before the menu starts, so they can override the
    // cash and are in place when the scene loads.
    void enterFromTheMenu(const std::string& setUp = "") {
        // The break for an advertisement never comes: the menu is started many times.
        play("seed 5\nset int cash 100\nset int count_for_ads -1000\n" + setUp +
             "\nscene menu\nwait 0.5\nclick police\nuntil scene police 10");
    }

    /// Plays until a result is shown, noting the pursuit as it was in the frame before.
    void playToTheEnd(double seconds) {
        for (int frame = roundToInt(seconds * Playthrough::framesPerSecond); frame > 0; --frame) {
            // Looked up anew in each frame, since it may be absent. The last values noted then
            // stay in place for the tests.
            if (const Ref<CentralDispetcher> dispatcher = engine.scene().find<CentralDispetcher>()) {
                pursuit = {dispatcher->TimeInPursuit, dispatcher->_Scores};
                if (dispatcher->TimeInPursuit <= CentralDispetcher::escapeTime &&
                    dispatcher->_usingCopsForChase > 0)
                    chasedEarly = true;
            }
            if (game.player().shown("win") || game.player().shown("lose")) return;
            game.playFrame();
        }
        // FAIL leaves only this method, so the tests still check for themselves which result is
        // shown.
        FAIL() << "the chase is still on";
    }

    struct {
        int seconds = 0, score = 0;
    } pursuit;
    bool chasedEarly = false;
    // The engine below refers into the game, so the game has to be constructed first.
    Playthrough game;
    Engine& engine = game.engine();
};

TEST_F(Chase, AnyoneWhoStandsStillIsArrestedFinedAndPaidForTheTime) {
    for (const std::string difficulty : {"", "_medium_mode", "_hard_mode"}) {
        SCOPED_TRACE(difficulty);
        enterFromTheMenu(difficulty.empty() ? "" : "set int " + difficulty + " 1");
        // Cash is reset to 100 on each entry but reputation is not, so the gain is measured from
        // here. An arrest after 8 seconds with a score of 3 must add 8 reputation and leave 85
        // cash.
        const int reputation = engine.store().get(keys::reputation);
        playToTheEnd(90);
        EXPECT_TRUE(chasedEarly) << "no car came before the escape could";
        ASSERT_TRUE(game.player().shown("lose"));
        EXPECT_EQ(engine.store().get(keys::reputation), reputation + pursuit.seconds);
        EXPECT_EQ(engine.store().get(keys::cash), 100 - 5 * pursuit.score);
        // The long wait shows that the fine is taken once and that no win follows the arrest.
        play("wait 1.5\nexpect text lose-fine -\nwait 15\nexpect hidden win");
        EXPECT_EQ(engine.store().get(keys::cash), 100 - 5 * pursuit.score);
        play("click to-menu\nuntil scene menu 3");
    }
}

TEST_F(Chase, AGetawayToAHideoutEscapesAndPaysThreePointsASecond) {
    enterFromTheMenu();
    // Down the runway, and round in one sweep to the ring of light at the far end of the other.
    const Asset<WorldData> world = loadWorld(engine);
    // A straight of points 3 m apart, then a quadratic curve made of nested mixes. The curve
    // leaves (550, -560) along the straight, passes (717.5, -592.5) halfway and ends at the
    // hideout, so there is no corner where the two parts meet.
    std::vector<Vec3> points;
    for (float x = 300; x < 550; x += 3) points.push_back(world->onGround({x, -560}));
    const Vec2 bendFrom{550, -560}, control{780, -560}, hideout{760, -690};
    for (float share = 0; share <= 1; share += 0.01f)
        points.push_back(world->onGround(
            glm::mix(glm::mix(bendFrom, control, share), glm::mix(control, hideout, share), share)));
    engine.scene().create("getaway").add<Route>(points, 14);
    play("autopilot grip");

    playToTheEnd(60);
    ASSERT_TRUE(game.player().shown("win"));
    EXPECT_EQ(engine.store().get(keys::reputation), 3 * pursuit.seconds);
    EXPECT_EQ(engine.store().get(keys::cash), 100);
    play("wait 1.5\nexpect text win-reputation +\nautopilot off\nwait 20\nexpect hidden lose");
    // Twenty seconds more must not add to the reward.
    EXPECT_EQ(engine.store().get(keys::reputation), 3 * pursuit.seconds);
}

TEST_F(Chase, ResultsThatComeTogetherPayAndShowOnce) {
    enterFromTheMenu();
    play("wait 3");
    // Read before the results are switched on, as the expected reward depends on the time at that
    // moment.
    const int seconds = engine.scene().find<CentralDispetcher>()->TimeInPursuit;
    // Both results are switched on with no frame between them. The win must prevail: it pays its
    // reputation once, the loss disappears, and no fine is taken from the cash.
    for (const char* result : {"win", "lose"})
        engine.scene()
            .findObjects([&](const Object& object) { return object.name == result; },
                         Scene::Search::IncludeInactive)[0]
            ->setActive(true);
    play("wait 2\nexpect shown win\nexpect hidden lose");
    EXPECT_EQ(engine.store().get(keys::reputation), 3 * seconds);
    EXPECT_EQ(engine.store().get(keys::cash), 100);
}

// The other tests run without sound; this one needs the loopback device to have a mix to listen
// to.
struct ChaseHeard : Chase {
    ChaseHeard() : Chase(AudioOutput::Loopback) {}
};

TEST_F(ChaseHeard, TheRadioIsHeardInTheLanguageChosen) {
    for (const auto& [language, set] : {std::pair{"eng", "d_StartEng"}, std::pair{"rus", "d_StartRus"}}) {
        SCOPED_TRACE(language);
        // Both language keys are cleared first because the previous pass left its own set. Music
        // is off so that it cannot be mistaken for speech.
        enterFromTheMenu(fmt::format("set int NoMusic 1\nunset eng\nunset rus\nset string {} x", language));
        play("wait 0.1");
        const DispetcherVoice& radio = *engine.scene().find<DispetcherVoice>();
        ASSERT_FALSE(radio.audioQueue.empty());
        // The comparison gives 1 or 0, so the first clip in the queue must occur once in the
        // chosen language's list and not at all in the other.
        EXPECT_THAT(radio.d_StartRus,
                    testing::Contains(radio.audioQueue.front()).Times(set == std::string("d_StartRus")));
        EXPECT_THAT(radio.d_StartEng,
                    testing::Contains(radio.audioQueue.front()).Times(set == std::string("d_StartEng")));

        std::vector<float> mix;
        for (int frame = 0; frame < 3 * Playthrough::framesPerSecond; ++frame) {
            game.playFrame();
            std::ranges::copy(engine.audio().mixLoopback(1.0 / Playthrough::framesPerSecond),
                              std::back_inserter(mix));
        }
        // Hiss, an engine or a siren is steady. Syllables come and go.
        const std::vector<float> levels = speechLevels(mix);
        const float loudest = std::ranges::max(levels);
        int syllables = 0;
        // A syllable is counted where the level climbs from under half the loudest to half or
        // more. With levels 0.02, 0.15, 0.18, 0.05, 0.2 the threshold is 0.1, which makes two.
        for (std::size_t i = 1; i < levels.size(); ++i)
            syllables += levels[i - 1] < loudest / 2 && levels[i] >= loudest / 2;
        EXPECT_GT(loudest, 0.05f);
        EXPECT_GE(syllables, 4);
        play("scene menu");
    }
}

}  // namespace
}  // namespace cs::playtest
