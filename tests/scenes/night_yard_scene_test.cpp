
#include <gtest/gtest.h>

#include "driving/events/night_yard.h"
#include "platform/scene/scene.h"
#include "playtest/playthrough.h"
#include "support/script_lines.h"

namespace cs::playtest {
namespace {

/// The night yard as it is played: the hunters end the run when they reach the player, and only then.
struct NightYardScene : testing::Test {
    void play(const std::string& lines) { playLines(game, lines); }
    Object& find(std::string_view name) {
        const auto found = game.engine().scene().findObjects(
            [name](const Object& object) { return object.name == name; }, Scene::Search::IncludeInactive);
        EXPECT_EQ(found.count(), 1) << name;
        return *found[0];
    }

    Playthrough game{{.printLogFrom = LogLevel::Warning}};
};

TEST_F(NightYardScene, AHunterLosesTheRunOnlyByReachingThePlayer) {
    play("seed 3\nscene halloween\nwait 0.5");
    Object& player = find("player");
    Object& ghost = find("ghost");
    Object& monster = find("monster");
    // The monster comes out and runs through the ghost, far from the player.
    const Vec3 away = player.position() + Vec3{20, 0, 20};
    monster.setActive(true);
    for (Object* hunter : {&ghost, &monster}) {
        hunter->get<LookForPlayerWatsUp>()->setEnabled(false);
        hunter->teleport({away});
    }
    play("wait 1");
    EXPECT_FALSE(game.player().shown("lose-panel"));

    ghost.teleport({player.position()});
    play("wait 0.2");
    EXPECT_TRUE(game.player().shown("lose-panel"));
}

}  // namespace
}  // namespace cs::playtest
