#include "scenes/menu/showroom.h"

#include "platform/audio/audio_source.h"
#include "scenes/cars/car_looks.h"
#include "scenes/garage_room.h"
#include "scenes/kit/kit.h"

namespace cs {

Widget addShowroom(Scene& scene, const CarModel& car) {
    const GarageRoom room = addGarageRoom(scene);
    addCarLooks(*room.showSpot, car);
    room.camera->object().add<AudioListener>();

    const Widget screen = kit::screen(scene, "screen");
    screen.child("shade", {.anchorMax = {0.5f, 1}})
        .on({.color = theme::night.withAlpha(0.8f),
             .gradientTo = theme::night.withAlpha(0),
             .gradientDirection = Direction::Right});
    return screen;
}

}  // namespace cs
