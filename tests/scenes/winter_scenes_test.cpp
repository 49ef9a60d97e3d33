
#include <gmock/gmock.h>

#include "common/tags.h"
#include "driving/ai/route_driver.h"
#include "driving/events/candy.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "playtest/playthrough.h"
#include "scenes/maps/map_scene.h"
#include "scenes/race/minimap.h"
#include "support/script_lines.h"

namespace cs::playtest {
namespace {

/// The New Year's challenges have no finish: no line ends them, no gantry or flag tells of one, and no
/// Halloween candy lies on the way to it. The arena's minimap shows the arena and the cars in it.
struct WinterScenes : testing::Test {
    void play(const std::string& lines) { playLines(game, lines); }

    Playthrough game{{.printLogFrom = LogLevel::Warning}};
    Engine& engine = game.engine();
};

TEST_F(WinterScenes, HaveNoFinishAndTheArenaIsShownWhole) {
    const struct {
        const char* scene;
        bool yard;
    } cases[] = {{"winter-distance", false}, {"winter-derby", true}, {"winter-police", true}};
    for (const auto& [name, yard] : cases) {
        SCOPED_TRACE(name);
        play(std::string("seed 3\nset int count_for_ads -1000\nscene ") + name + "\nwait 14");
        const Scene& scene = engine.scene();
        EXPECT_FALSE(scene.findWithTag(tags::finish));
        EXPECT_TRUE(scene.findAll<CandyFiend>(Scene::Search::IncludeInactive).empty());
        EXPECT_FALSE(game.player().shown("score-board"));

        EXPECT_EQ(static_cast<bool>(scene.find<YardMinimap>()), yard);
        EXPECT_EQ(static_cast<bool>(scene.find<CourseMinimap>()), !yard);
        if (!yard) continue;
        // The first hunter has come in, and is marked after the player.
        const Ref<Minimap> minimap = scene.find<Minimap>();
        ASSERT_TRUE(minimap);
        ASSERT_EQ(minimap->markers.count(), 2);
        EXPECT_EQ(minimap->markers[1].object->tag, tags::policeCar);
    }
}

TEST_F(WinterScenes, TheCameraStaysInTheArenaWhileTheCarIsPinnedToItsWall) {
    // Turned and backed into the wall behind the start, where the rammers keep it.
    play(
        "seed 3\nset int count_for_ads -1000\nscene winter-derby\nwait 5.5\nkey down W\nkey down Right\nwait "
        "1.6\n"
        "key up Right\nkey up W\nkey down S\nwait 4\nkey up S");
    const Course& arena = loadMap(engine, "winter_arena")->course;
    const Ref<Object> camera = engine.scene().findWithTag(tags::mainCamera);
    ASSERT_TRUE(camera);
    for (int frame = 0; frame < 30 * Playthrough::framesPerSecond; ++frame) {
        game.playFrame();
        ASSERT_LT(arena.clearance(onPlan(camera->position())), 0) << "at frame " << frame;
    }
}

TEST_F(WinterScenes, ARammerFindsThePlayerForItselfAndBacksOffWhatElseItMeets) {
    play("seed 3\nset int count_for_ads -1000\nscene winter-derby\nwait 11.5");
    Scene& scene = engine.scene();
    const Ref<CarAIControl> rammer = scene.find<CarAIControl>();
    ASSERT_TRUE(rammer);
    // It stands at the gate until it has looked for the player, two seconds after it came in.
    EXPECT_FALSE(rammer->m_Target);
    play("wait 1");
    const Ref<Object> player = scene.findWithTag(tags::playerCar);
    ASSERT_TRUE(player);
    EXPECT_EQ(rammer->m_Target.get(), player.get());

    // Scenery across its way: it backs away from it, and drives on a second after it is clear.
    Object& car = rammer->object();
    Object& crate = scene.create("crate", {car.position() + car.pose().forward() * 3.5f + Vec3(0, 0.5f, 0)});
    crate.add<Collider>(Collider::Box{{3, 1, 1}}).fixed = true;
    play("wait 1.5");
    EXPECT_TRUE(rammer->m_Reverse);
    EXPECT_LT(glm::dot(car.get<RigidBody>()->velocity, car.pose().forward()), 0);
    crate.destroy();
    play("wait 1.5");
    EXPECT_FALSE(rammer->m_Reverse);
}

}  // namespace
}  // namespace cs::playtest
