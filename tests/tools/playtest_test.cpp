/*
 * Runs short scripts through a whole game and compares what they print, or the words they fail
 * with, as text. Most tests use one helper that makes a new game for each call, so what has to
 * last between calls goes through a shared save folder. The log and monkey tests hold their games
 * directly, to act between frames or to compare two games at the end.
 */
#include <chrono>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/store.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace cs::playtest {
namespace {

using testing::HasSubstr;

/// What the script prints, or why it fails.
std::string play(const std::string& lines, Options options = {}) {
    options.printLogFrom = LogLevel::Silent;
    std::istringstream script(lines);
    std::ostringstream out;
    try {
        Playthrough game(options);
        playScript(game, script, "script", out);
    } catch (const std::exception& error) {
        // What was printed before the failure is dropped, so a match can only come from the
        // message.
        return error.what();
    }
    return out.str();
}

TEST(Playtest, AFailingLineIsNamed) {
    const struct {
        const char *script, *failure;
    } cases[] = {
        {"# note\n\nfly", "script:3: fly: 'fly' is not one of"},
        {"wait soon", "'soon' is no such number"},
        {"wait 1 2", "'2' is left over"},
        {"scene moon", "there is no scene 'moon'"},
        {"date 2026-02-30 10:00:00", "a date reads like"},
        {"click start", "'start' is hidden"},
        {"drag 0.5 0.5 1.5 0.5 1", "1.5 0.5 is off the screen"},
        {"scene solo-beach\nwait 6\nclick pause\nclick view", "script:4: click view: 'view' is covered"},
        {"set int MMR 400\nscene menu\nwait 1\nclick race\nwait 1\nclick easy", "'easy' is locked"},
        {"until scene menu 1", "the time ran out in the scene 'boot'"},
        {"realtime soon", "'soon' is not one of"},
        {"set int cash 5\nexpect int cash > 5", "it is 5"},
        {"expect has cash", "it is absent"},
        {"scene menu\nwait 1\nexpect text race nothing", "it reads \"RACE"},
        {"scene menu\nwait 1\nclick exit\nwait 1", "the game has quit"},
    };
    // Each case plays in a new game, so the cash that one sets is absent in the next.
    for (const auto& [script, failure] : cases) EXPECT_THAT(play(script), HasSubstr(failure));
}

TEST(Playtest, AnErrorInTheLogFailsUnlessItIsAllowed) {
    Playthrough game({.printLogFrom = LogLevel::Silent});
    game.boot();
    game.allow("known");
    game.engine().log().error("a known fault");
    // An error in the log is thrown by the next frame, not by the call that logs it. "known"
    // allows this one by a part of its text.
    EXPECT_NO_THROW(game.playFrame());
    game.engine().log().error("a new fault");
    EXPECT_THROW(game.playFrame(), Failure);
}

TEST(Playtest, TheSaveOutlivesTheRun) {
    // The folder has to last through both games. A value is looked up by its type as well as its
    // key: volume, set as a float, is absent as an int.
    const TemporaryFolder folder;
    play("set string name Иван Б\nset float volume 0.25", {.dataFolder = folder.path()});
    EXPECT_EQ(play("print string name\nprint float volume\nprint int volume", {.dataFolder = folder.path()}),
              "name Иван Б\nvolume 0.25\nvolume absent\n");
}

TEST(Playtest, OneSeedGivesOneScore) {
    const std::string run = "seed 7\nscene solo-beach\nautopilot on\nuntil shown win 70\nprint int scores";
    const std::string score = play(run);
    // Two runs that fail alike would also give equal texts, so this first makes sure that the text
    // is a score.
    EXPECT_THAT(score, testing::MatchesRegex("scores [0-9]{4}\n"));
    EXPECT_EQ(play(run), score);
}

TEST(Playtest, TheWallClockIsKeptOnlyWhileAsked) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    play("realtime on\nwait 0.5\nrealtime off\nwait 60");
    const auto took = Clock::now() - start;
    // The half second played in real time must show on the wall clock, give or take 50 ms. The 60
    // s after it must not, even with the game's start counted in.
    EXPECT_GE(took, std::chrono::milliseconds(450));
    EXPECT_LT(took, std::chrono::seconds(30));
}

TEST(Monkey, WhatItPlayedPlaysAgainAsAScript) {
    // Where a game ends up, by what it has shown and what it has stored.
    const auto outcome = [](Playthrough& game) {
        const Store& store = game.engine().store();
        return fmt::format("{} after {} frames, cash {}, fuel {}, rating {}, spoilt tovik {}",
                           game.engine().scenes().currentName(), game.framesPlayed(), store.getInt("cash"),
                           store.getInt("fuel_count"), store.getInt("MMR"), store.getString("tovik").size());
    };
    const Options quiet{.printLogFrom = LogLevel::Silent};
    std::ostringstream transcript;
    Playthrough game(quiet);
    Monkey(game, {.seed = 5, .minutes = 2, .spoiltSave = true}, transcript).play();
    game.finish();
    // Shows that the spoilt save was written down, since the second game can only get it from the
    // transcript.
    EXPECT_THAT(transcript.str(), HasSubstr("\nset "));

    Playthrough again(quiet);
    std::istringstream script(transcript.str());
    std::ostringstream out;
    playScript(again, script, "monkey", out);
    EXPECT_EQ(outcome(again), outcome(game));
}

}  // namespace
}  // namespace cs::playtest
