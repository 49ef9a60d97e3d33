#include "scenes/cars/car_looks.h"

#include "content/cars/car_body.h"
#include "content/cars/wheel.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace cs {
namespace {

constexpr Pose onRoad{{0, -chassis::originHeight, 0}};

}  // namespace

Asset<CarModel> loadCar(Engine& engine, const std::string& id) {
    return engine.assets().get<CarModel>(
        id, [&] { return readCarModel(id, engine.resources().data("cars/" + id)); });
}

Asset<CarModel> defaultCar(Engine& engine) {
    return loadCar(engine, "tervo");
}

CarLooks addCarLooks(Object& car, const CarModel& model) {
    Assets& assets = car.scene().engine().assets();
    const auto meshes = assets.get<CarBody>(model.id, [&] { return buildCarBody(model); });
    const auto wheel = assets.get<Mesh>("stock wheel", [] { return buildWheel({}); });
    CarLooks looks;
    looks.body = car.addChild("body", onRoad);
    looks.body->add<MeshRenderer>(Asset<Mesh>(meshes, &meshes->outside)).blobShadow = {2.2f, 4.7f};
    looks.exhaustFlash = looks.body->addChild("exhaust flash");
    looks.exhaustFlash->add<MeshRenderer>(Asset<Mesh>(meshes, &meshes->exhaustFlash));
    looks.exhaustFlash->setActive(false);
    looks.brakeLights = looks.body->addChild("brake lights");
    looks.brakeLights->add<MeshRenderer>(Asset<Mesh>(meshes, &meshes->brakeLights));
    looks.brakeLights->setActive(false);
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1 : -1, z = i < 2 ? chassis::halfWheelbase : -chassis::halfWheelbase;
        looks.wheels[i] = car.addChild(
            "wheel", {{side * chassis::halfTrack, chassis::wheelRadius - chassis::originHeight, z}});
        looks.wheels[i]
            ->addChild("tyre", {{side * (tyreEdge(model.body, z) - chassis::halfTrack), 0, 0},
                                euler(0, side * 90, 0)})
            .add<MeshRenderer>(wheel);
    }
    return looks;
}

Cockpit addCockpit(Object& car, const CarModel&) {
    Object& root = car.addChild("cockpit", onRoad);
    root.setActive(false);
    Cockpit cockpit{.root = root, .eye = {{-0.36f, 0.78f, -0.2f}}};
    cockpit.steering = root.addChild("steering");
    cockpit.tachometerNeedle = root.addChild("tachometer needle");
    cockpit.speedometerNeedle = root.addChild("speedometer needle");
    for (int variant = 0; variant < 3; ++variant) {
        cockpit.interiors.push_back(root.addChild("interior"));
        cockpit.steeringWheels.push_back(cockpit.steering->addChild("steering wheel"));
        cockpit.seats.push_back(root.addChild("seats"));
    }
    return cockpit;
}

}  // namespace cs
