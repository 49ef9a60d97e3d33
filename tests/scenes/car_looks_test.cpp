/*
 * Poses cockpits, cars and the garage room in a fresh TestGame for each test, then measures where
 * their parts end up. The steering test reads rotations straight after setting them, while the
 * other two play frames first, so that the running scene can move hubs or add mirrored meshes
 * before anything is measured.
 */
#include "scenes/cars/car_looks.h"

#include "platform/render/mesh_renderer.h"
#include "scenes/garage_room.h"
#include "support/test_game.h"

namespace cs {
namespace {

/// Degrees clockwise from straight up at which the driver sees the top of `part`.
float clockAngle(const Object& part) {
    // Both rotations are combined, so the angle is seen from the frame that holds the parent.
    // atan2(x, y) puts zero at straight up: a top at (1, 0) reads 90.
    const Vec3 top = part.parent()->localRotation() * part.localRotation() * axis::up;
    return degrees(std::atan2(top.x, top.y));
}

TEST(CockpitLooks, TheWheelTurnsAboutItsColumnTheWayTheCarSteers) {
    TestGame game;
    const Cockpit cockpit = addCockpit(game.scene().create("car"), *loadCar(game.engine(), "tervo", 0));
    const Object& wheel = *cockpit.steeringWheels[0];
    for (const float angle : {-60.0f, 0.0f, 60.0f}) {
        cockpit.steering->setLocalRotation(euler(angle, 90, 90));
        EXPECT_NEAR(clockAngle(wheel), angle, 0.01f);
        EXPECT_NEAR(glm::dot(wheel.pose().forward(), cockpit.steering->parent()->pose().forward()), 1, 1e-4f);
    }
}

TEST(CarLooks, AWheelDrawnAwayFromItsAxleSpinsOnTheSpot) {
    TestGame game;
    const Asset<CarModel> model = loadCar(game.engine(), "ember", 0);
    const CarLooks looks = addCarLooks(game.scene().create("car", {{0, chassis::originHeight, 0}}), *model);
    const Axle rear = model->body.axles()[1];
    for (const float spin : {0.0f, 90.0f, 200.0f}) {
        looks.wheels[3]->setLocalRotation(euler(spin, 0, 0));
        game.playFrames(1);
        // A hub that merely turned with its wheel would circle the axle, so its position must
        // match at every spin.
        const Vec3 hub = looks.hubs[3]->pose().position;
        EXPECT_LT(glm::distance(hub, Vec3(*model->body.openWheels, rear.wheelRadius, rear.z)), 1e-4f);
    }
}

TEST(GarageRoom, TheFloorMirrorsWhicheverCarIsOnShow) {
    TestGame game;
    GarageRoom room;
    game.build([&](Scene& scene) { room = addGarageRoom(scene); });
    const auto meshesBelowFloor = [&] {
        game.playFrames(2);
        return std::ranges::count_if(game.scene().findAll<MeshRenderer>(),
                                     [](const Ref<MeshRenderer>& renderer) {
                                         return renderer->mesh && renderer->object().scale().y < 0;
                                     });
    };
    // The room may have mirrored meshes of its own, so the car's are counted on top of these.
    const auto roomAlone = meshesBelowFloor();

    Object& car = room.showSpot->addChild("car");
    addCarLooks(car, *loadCar(game.engine(), "tervo", 0));
    EXPECT_EQ(meshesBelowFloor(), roomAlone + 5) << "the body and four wheels";
    car.destroy();
    EXPECT_EQ(meshesBelowFloor(), roomAlone);
}

}  // namespace
}  // namespace cs
