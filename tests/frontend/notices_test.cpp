/*
 * Starts the menu's notices over and over within one game and checks at which starts each shows
 * its panel. Each start adds a fresh panel and a fresh component to the same scene, so the
 * counting itself is carried by the store, and a second run goes on from what the first one left
 * there.
 */
#include "frontend/menu/notices.h"

#include "common/keys.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Starts a `Notice` so many times, and returns the starts, from 1, at which it showed its panel.
template <class Notice>
std::vector<int> startsShown(TestGame& game, int starts, Ref<Object> Notice::*field) {
    std::vector<int> shown;
    for (int start = 1; start <= starts; ++start) {
        Object& panel = game.scene().create("panel");
        panel.setActive(false);
        game.scene().create("notice").add<Notice>().*field = panel;
        game.playFrames();
        if (panel.active()) shown.push_back(start);
    }
    return shown;
}

TEST(Notices, TheRatingPromptComesAtTheSeventhStartAndEverySixthUntilItIsAnswered) {
    TestGame game;
    const auto run = [&](int starts) { return startsShown(game, starts, &RatingMyGameGrelmo::_panel); };
    EXPECT_THAT(run(19), ElementsAre(7, 13, 19));
    // Both values give the same first showing, at 7, as an empty store does: a counter outside its
    // range begins anew.
    for (const int outOfRange : {9, -1}) {
        game.store().set(keys::startsSinceRatingPrompt, outOfRange);
        EXPECT_THAT(run(7), ElementsAre(7));
    }
    game.scene().find<RatingMyGameGrelmo>()->_ShowMessage();
    EXPECT_THAT(run(12), IsEmpty());
}

TEST(Notices, TheLateMessageWaitsForSomethingElseToRaiseItsCounter) {
    TestGame game;
    const auto run = [&] { return startsShown(game, 4, &NewMessageAfterSomeReloadings::_message_panel); };
    EXPECT_THAT(run(), IsEmpty());
    // Four starts leave the counter at 1, so starting alone does not raise it.
    EXPECT_EQ(game.store().getInt("example_name_key_for_int"), 1);
    game.store().setInt("example_name_key_for_int", 2);
    EXPECT_THAT(run(), ElementsAre(1));
}

}  // namespace
}  // namespace cs
