#include "common/keys.h"
#include "driving/races/duel.h"
#include "driving/races/tutorials.h"
#include "scenes/maps/map_scene.h"
#include "scenes/tutorials/lessons.h"
#include "support/front_game.h"

namespace cs {
namespace {

TEST(ControlsLesson, IsPassedByTheControlsOrTheTimeAndNotByTheFinish) {
    FrontGame game("tutorial-controls");
    game.press("begin");
    game.play(startDelay + 1);
    game.scene()
        .findObjects([](const Object& object) { return object.name == "Finished"; },
                     Scene::Search::IncludeInactive)[0]
        ->setActive(true);
    game.play(2);
    EXPECT_FALSE(game.shown("win"));

    game.play(Control_Learning::timeLimit - 3);
    EXPECT_TRUE(game.shown("win"));
}

TEST(RivalLesson, TheRivalScoresWithTheBonusOfTheDifficulty) {
    const std::pair<StoreFlag, int> difficulties[] = {
        {keys::easyMode, 0}, {keys::mediumMode, 3}, {keys::hardMode, 6}};
    for (const auto& [difficulty, bonus] : difficulties) {
        SCOPED_TRACE(difficulty.name);
        FrontGame game("tutorial-rival");
        game.store().set(difficulty, "x");
        game.press("begin");
        const int points = loadMap(game.engine(), schoolMap)->duel.rivalPoints.front();
        EXPECT_EQ(game.scene().find<driftEnemy>()->_count, points + bonus);
    }
}

}  // namespace
}  // namespace cs
