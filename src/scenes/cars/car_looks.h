#pragma once

#include <array>

#include "content/cars/car_model.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace cs {

class CarController;

/// The model in `data/cars/<id>.toml` at a tuning level: 0 stock, 1 tune1, 2 tune2. It builds no meshes.
/// Throws `DataError`.
Asset<CarModel> loadCar(Engine& engine, const std::string& id, int level);

/// The objects that draw a car from outside.
struct CarLooks {
    Ref<Object> body;  ///< Hidden in the cockpit view, and the flash and the lights with it.
    /// Front left, front right, rear left, rear right. They stand at rest until something moves them, and
    /// spin about their x axis.
    std::array<Ref<Object>, 4> wheels;
    std::array<Ref<Object>, 4> hubs;  ///< One within each of `wheels`, where the drawn wheel belongs.
    Ref<Object> exhaustFlash;         ///< Switched off.
    Ref<Object> brakeLights;          ///< Switched off.
    Ref<Object> far;  ///< Of shared looks only: the whole car, coarsely, drawn when it is far.
};

/// Keeps `near` on while the main camera is within `reach` metres of its object, and `far` on while it is
/// not. It looks every `period` seconds.
class NearTheCamera : public Component {
public:
    NearTheCamera(float reach, float period) : reach_(reach), period_(period) {}

    List<Ref<Object>> near, far;

private:
    void onStart() override;
    void look();

    float reach_, period_;
    Ref<Object> camera_;
};

// A `wheelType` is a wheel set's type in the catalogue.

/// A car on one wheel set. `car` is `chassis::originHeight` above the road, midway between the axles.
CarLooks addCarLooks(Object& car, const CarModel& model, const std::string& wheelType = "stock");
/// Likewise, with nothing on its hubs.
CarLooks addCarLooksWithoutWheels(Object& car, const CarModel& model);
/// For a model that is on the road many times over: all share their meshes, and those beyond `nearReach`
/// metres of the main camera are drawn coarsely.
CarLooks addSharedCarLooks(Object& car, const CarModel& model, float nearReach = 30);

/// Rubber flaps behind the front tyres of `looks`, a model's, which ride up and down with the wheels and
/// turn as `car` steers.
void addMudFlaps(const CarLooks& looks, const CarModel& model, CarController& car);

/// A wheel on one of `CarLooks::hubs`.
Object& addWheel(Object& hub, const std::string& wheelType);
/// Likewise, but switched off, and free until it is first switched on.
Object& reserveWheel(Object& hub, const std::string& wheelType);

// Pictures have a clear background, and cost nothing until they are drawn.

/// The car from the front three-quarter, for a card that is about 16:9.
Asset<Texture> carPicture(Engine& engine, const CarModel& model, Size size,
                          const std::string& wheelType = "stock");
/// One wheel, for a card that is square or wider.
Asset<Texture> wheelPicture(Engine& engine, const std::string& wheelType, Size size);

/// The objects that draw a car from the driver's seat.
struct Cockpit {
    Ref<Object> root;  ///< Switched off.
    Pose eye;          ///< In the car's frame. It suits a field of view of 60 and a near clip of 0.1.
    /// Three variants of each, of which the first is shown.
    List<Ref<Object>> interiors, steeringWheels, seats;
    InteriorChoice choice;  ///< Which of those the car should have.
    Ref<Object>
        steering;  ///< Its local rotation is euler(angle, 90, 90), with a positive angle to the right.
    Ref<Object> tachometerNeedle;   ///< Its local rotation is euler(0, 0, 120) at rest, and falls from there.
    Ref<Object> speedometerNeedle;  ///< Likewise, by 1.5 degrees for each km/h.
};

Cockpit addCockpit(Object& car, const CarModel& model);

}  // namespace cs
