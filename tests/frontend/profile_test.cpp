/*
 * Checks which nicknames are accepted and how play time is added up, each against what ends up in
 * the store.
 */
#include "common/keys.h"
#include "frontend/menu/nickname.h"
#include "frontend/menu/play_time.h"
#include "support/test_game.h"

namespace cs {
namespace {

TEST(Nickname, HasFrom3To16Utf16Units) {
    // Length goes by UTF-16 units, not bytes or characters: an emoji takes two, so one with "x"
    // makes 3 and passes, while eight with "x" make 17 and fail.
    const std::pair<std::string, bool> cases[] = {
        {"ab", false},      {"abc", true}, {std::string(16, 'x'), true}, {std::string(17, 'x'), false},
        {"Ян", false},      {"😀x", true},  {"ШестнадцатьБуквы", true},   {"😀😀😀😀😀😀😀😀x", false},
        {"\xff\xfe", false}};
    for (const auto& [name, valid] : cases) EXPECT_EQ(isValidNickname(name), valid) << name;
}

TEST(Nickname, ThePromptStoresNothingWithoutAValidName) {
    TestGame game;
    auto& prompt = game.scene().create("prompt").add<SetNickForNewbie>();
    prompt._ApplyNewNick();
    prompt._nick = "ab";
    prompt._ApplyNewNick();
    EXPECT_FALSE(game.store().has(keys::nickname.name));
}

TEST(PlayTime, CountsEveryMinuteOnFromWhatIsStored) {
    TestGame game;
    const auto played = [&] {
        return std::pair(game.store().get(keys::hoursPlayed), game.store().get(keys::minutesPlayed));
    };
    game.store().set(keys::hoursPlayed, 2);
    game.store().set(keys::minutesPlayed, 59);
    game.scene().create("counter").add<nicknamevlobbi>();
    game.play(59.9);
    EXPECT_EQ(played(), std::pair(2, 59));
    game.play(0.2);
    EXPECT_EQ(played(), std::pair(3, 0));

    // The store is changed under a running counter, and 30 becomes 32, so each minute is added to
    // the stored value rather than to a copy.
    game.store().set(keys::minutesPlayed, 30);
    game.play(120);
    EXPECT_EQ(played(), std::pair(3, 32));
}

}  // namespace
}  // namespace cs
