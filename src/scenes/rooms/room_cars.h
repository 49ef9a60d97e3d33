#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "scenes/cars/player_car.h"
#include "scenes/race/minimap.h"

namespace cs {

/// The parts of a room's car that the player's own needs wired to the scene. Every copy has it.
class RoomCar : public Component {
public:
    explicit RoomCar(const PlayerCar& car) : car(car) {}

    PlayerCar car;
};

/// The room's widgets that the networked templates hang things on.
struct RoomSurfaces {
    Ref<Object> tags;  ///< A full-screen canvas for the name tags over the cars.
    Ref<Minimap> minimap;
    /// The shared object's widgets.
    Ref<InputField> chatInput;
    Ref<Button> chatSend;
    Ref<Text> chatLog;
    Ref<Text> roomName;
    struct Row {
        Ref<Image> avatar;
        Ref<Text> name, ping;
    };
    List<Row> rows;
};

/// "room-car-<multiplayer id>", in the garage's order.
std::string roomCarTemplate(int multiplayerId);
inline constexpr std::string_view roomChatTemplate = "room-chat";

/// Registers with the game's network a template for every car that has a multiplayer id, and the room's
/// shared object. Every player's game registers the same ones, each wired to its own scene. Returns the car
/// templates' names, in the garage's order.
List<std::string> registerRoomTemplates(Engine& engine, const RoomSurfaces& surfaces);

}  // namespace cs
