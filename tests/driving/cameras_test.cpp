/*
 * Builds small scenes, plays them for some frames or seconds and compares where cameras, dials and
 * interior parts end up. The trailing tests share one car and one camera whose parts point at each
 * other, while the chase and cockpit tests wire up their own objects. Settings and references are
 * put in place before the game plays, and results are read only afterwards.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "driving/cameras/cockpit.h"
#include "driving/cameras/views.h"
#include "driving/cameras/wall_avoidance.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

/// Moves its object in the physics step, as a body is moved.
class Cruise : public Component {
    void onStep() override {
        object().setPosition(object().position() + axis::forward * 25.0f * deltaTime());
    }
};

struct TrailedCar : TestGame {
    Object& car = scene().create("car");
    Object& camera = scene().create("camera");

    TrailedCar() {
        car.tag = tags::player;
        car.add<MapSprite>();
        camera.add<TrailingRig>().target = car;
        auto& avoidance = camera.add<CameraCollisionHandler>();
        // Only this layer stops the camera, which is why the wall on the player layer in the last
        // wall case is passed through.
        avoidance.collideWith = {defaultLayer};
        camera.add<CameraDebug>()._cameraAntiCollision = avoidance;
    }
};

TEST(TrailingCamera, DoesNotJudderThoughFramesAndStepsDiffer) {
    TrailedCar game;
    game.car.add<Cruise>();
    game.play(4);

    // Drawn poses are compared because they are what the player sees: a mismatch between frames
    // and physics steps would show here as a changing gap.
    const auto gap = [&] { return game.car.drawnPose().position.z - game.camera.drawnPose().position.z; };
    const float settled = gap();
    for (int frame = 0; frame < 30; ++frame) {
        game.playFrames();
        ASSERT_NEAR(gap(), settled, 0.002f);
    }
}

TEST(TrailingCamera, StaysInFrontOfAWallUnlessThatIsSwitchedOff) {
    const struct {
        Layer wallLayer;
        bool switchedOff;
        bool avoids;
    } cases[] = {{defaultLayer, false, true}, {defaultLayer, true, false}, {layers::player, false, false}};

    for (const auto& [wallLayer, switchedOff, avoids] : cases) {
        TrailedCar game;
        if (switchedOff) game.scene().create("settings").add<ChangeStatusCamCollision>()._OffCollision();
        // The wall's centre lies between the car at 0 and the camera's usual place, so an avoiding
        // camera has to stop short of it, at -2.8.
        Object& wall = game.scene().create("wall", {{0, 0, -3.5f}});
        wall.layer = wallLayer;
        wall.add<Collider>(Collider::Box{{20, 20, 1}});
        game.play(2);
        EXPECT_NEAR(game.camera.position().z, avoids ? -2.8f : -TrailingRig().distance, 0.05f);
    }
}

TEST(ChaseCamera, KeepsItsOffsetInWorldAxes) {
    TestGame game;
    Object& car = game.scene().create("car");
    Object& camera = game.scene().create("camera", {{0, 0, -5}});
    camera.add<CameraFollow>().carTransform = car;
    game.playFrames(2);

    // An offset kept in world axes puts the camera at (30, 0, -5). One that turned with the car
    // would put it at (30, 0, 5), facing backwards.
    car.setPose({{30, 0, 0}, euler(0, 180, 0)});
    game.play(6);
    EXPECT_LT(glm::distance(camera.position(), Vec3(30, 0, -5)), 0.01f);
    EXPECT_NEAR(yawOf(camera.pose().forward()), 0, 0.1f);
}

TEST(Cockpit, NeedlesFollowTheSpeedLabelAndKeepTheLastGoodReading) {
    TestGame game;
    auto& cockpit = game.scene().create("cockpit").add<CameraInteriorSmoothLooking>();
    cockpit._speedText = game.scene().create("speed").add<Text>("0");
    cockpit.Tachometer = game.scene().create("tachometer");
    cockpit.Speedometer = game.scene().create("speedometer");
    const auto angleOf = [](Ref<Object> needle) { return degrees(glm::roll(needle->localRotation())); };

    // The order matters, since all readings go to one cockpit. At 80 the needles stand at 120 - 80
    // * 1.25 = 20 and 120 - 80 * 1.5 = 0, and the empty and the overflowing label must leave them
    // there.
    const struct {
        const char* label;
        float tachometer, speedometer;
    } readings[] = {{"0", 120, 120}, {" +80\n", 20, 0},      {"80 km/h", 20, 0},
                    {"", 20, 0},     {"99999999999", 20, 0}, {"100", -5, -30}};
    for (const auto& [label, tachometer, speedometer] : readings) {
        cockpit._speedText->setText(label);
        game.play(2);
        EXPECT_NEAR(angleOf(cockpit.Tachometer), tachometer, 0.2f) << label;
        EXPECT_NEAR(angleOf(cockpit.Speedometer), speedometer, 0.2f) << label;
    }
}

TEST(Cockpit, WithoutSettingsShowsTheMiddleVariants) {
    TestGame game;
    auto& interior = game.scene().create("car").add<InteriorSettings>();
    for (List<CarInterior>* variants : {&interior.Interior, &interior.Steer, &interior.Seats}) {
        for (int i = 0; i < 3; ++i) variants->push_back({game.scene().create("variant")});
    }
    game.playFrames();

    EXPECT_THAT(game.takeErrors(), testing::ElementsAre("Car interior not sucessfully changed!"));
    // Of three variants the middle one has index 1, and the other two must be off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(interior.Steer[i].Object->active(), i == 1);
}

}  // namespace
}  // namespace cs
