/*
 * Checks the avatar picker: which picture it shows for a stored number, and what each choice
 * stores. The fixture builds a picker with eight pictures and counts its refusals, and shown reads
 * the result back from the pictures themselves. The tests compare that with the number in the
 * store.
 */
#include "garage/progression/avatars.h"

#include "common/keys.h"
#include "support/test_game.h"

namespace cs {
namespace {

// The position in this table is the avatar's stored number, so the order has to match the numbers
// that the choices store.
constexpr Ref<Object> avatars::*pictures[] = {&avatars::_player, &avatars::_racer,    &avatars::_great_racer,
                                              &avatars::_master, &avatars::_champion, &avatars::_legend,
                                              &avatars::_elite,  &avatars::_HLWN2024};

class AvatarsTest : public testing::Test {
protected:
    avatars& addPicker() {
        game.build([&](Scene& scene) {
            auto& picker = scene.create("picker").add<avatars>();
            for (Ref<Object> avatars::*picture : pictures) picker.*picture = scene.create("picture");
            // The message object is of no interest here, so its builder merely counts how often
            // the picker refused.
            picker._Cannot_Set_This_Avatar = {"cannot", [this](Object&) { ++refusals; }};
            picker_ = picker;
        });
        return *picker_;
    }

    /// The number of the one picture that is on, or -1.
    int shown() {
        int on = -1;
        for (int number = 0; number < std::ssize(pictures); ++number) {
            if (!((*picker_).*pictures[number])->activeSelf()) continue;
            // This fails the test if an earlier picture was already on, since at most one may be.
            EXPECT_EQ(on, -1) << "two pictures on";
            on = number;
        }
        return on;
    }

    TestGame game;
    Store& store = game.store();
    int refusals = 0;

private:
    Ref<avatars> picker_;
};

TEST_F(AvatarsTest, ShowsTheStoredAvatarAndNoneForANumberOutsideThem) {
    const struct {
        std::optional<int> stored;
        int shown;
    } cases[] = {{{}, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 7}, {8, -1}, {-1, -1}, {INT_MIN, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-100));
        // All cases share one game, so the store is emptied before each picker is built, and the
        // old picker is destroyed at the end of the case.
        store.eraseAll();
        if (c.stored) store.set(keys::avatar, *c.stored);
        avatars& picker = addPicker();
        game.playFrames();
        EXPECT_EQ(shown(), c.shown);
        // The picker keeps even a number that has no picture, such as 8 or -1, and then shows
        // none.
        EXPECT_EQ(picker._avatar, c.stored.value_or(0));
        // The store was just emptied, so it is the picker's start that puts this key there.
        EXPECT_TRUE(store.has(keys::halloweenAvatar));

        // The next choice mends whatever was stored.
        picker._Select_Legend();
        EXPECT_EQ(shown(), 5);
        EXPECT_EQ(store.get(keys::avatar), 5);
        picker.object().destroy();
    }
}

TEST_F(AvatarsTest, EachChoiceIsStoredAndTheHalloweenOneOnlyWhileItIsUnlocked) {
    avatars& picker = addPicker();
    game.playFrames();
    // Plain functions rather than member pointers: a local table of those trips the sanitizer's bounds check.
    void (*const choices[])(avatars&) = {
        [](avatars& a) { a._Select_PLAYER(); },      [](avatars& a) { a._Select_Racer(); },
        [](avatars& a) { a._Select_Great_Racer(); }, [](avatars& a) { a._Select_Master(); },
        [](avatars& a) { a._Select_Champion(); },    [](avatars& a) { a._Select_Legend(); },
        [](avatars& a) { a._Select_Elite(); },       [](avatars& a) { a._Select_GhostPlayer(); }};
    for (int number = 0; number < std::ssize(choices); ++number) {
        choices[number](picker);
        EXPECT_EQ(store.get(keys::avatar), number);
        EXPECT_EQ(shown(), number);
    }

    // The loop ended on the Halloween avatar, so another is chosen first. Otherwise a refusal
    // could not be told from a choice that went through.
    picker._Select_Racer();
    // The key goes after the picker has started, so the refusal shows that the store is asked at
    // the moment of choosing.
    store.erase(keys::halloweenAvatar);
    picker._Select_GhostPlayer();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(store.get(keys::avatar), 1);
    EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace cs
