/*
 * Drives the player's car through a short script of key presses and checks after each step that
 * tyre marks, smoke and brake lights match what the car is doing. The whole drive must add nothing
 * to the log.
 */
#include "scenes/cars/player_car.h"

#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {
namespace {

TEST(PlayerCar, MarksSmokeAndBrakeLightsShowOnlyWhenTheyShould) {
    TestGame game;
    PlayerCar car;
    game.build([&](Scene& scene) {
        addGround(scene);
        car = addPlayerCar(scene, {});
    });
    game.playFrames();
    // Counted after the first frames, so messages from setting up the scene are not held against
    // the drive.
    const std::size_t linesAtStart = game.logged().size();
    const TrailRenderer& marks = *car.object->getInChildren<TrailRenderer>();
    const Object& lights = *car.object->findChild("brake lights");

    // Keys stay down until a row releases them: W is held through the first three rows, so the
    // third drives straight on after the slide.
    const struct {
        std::vector<KeyEvent> keys;
        double seconds;
        bool sliding, braking;
    } script[] = {{{{Key::W, true}}, 5, false, false},
                  {{{Key::D, true}, {Key::Space, true}}, 2, true, false},
                  {{{Key::D, false}, {Key::Space, false}}, 3, false, false},
                  {{{Key::W, false}, {Key::S, true}}, 0.3, false, true}};
    for (const auto& line : script) {
        SCOPED_TRACE(&line - script);
        for (const KeyEvent key : line.keys) game.engine().input().push(key);
        game.play(line.seconds);
        EXPECT_EQ(marks.emitting, line.sliding);
        EXPECT_EQ(car.controller->RLWParticleSystem->isPlaying(), line.sliding);
        EXPECT_EQ(lights.active(), line.braking);
        EXPECT_NEAR(marks.object().position().y, 0, 0.015f);
    }
    EXPECT_EQ(game.logged().size(), linesAtStart);
}

}  // namespace
}  // namespace cs
