/*
 * Turns the catalogue's car variants and the room's shared object into network templates, each a
 * name with a recipe that equips an object when one is made. The recipes carry copies of the
 * room's surfaces, so what they build is wired to this scene's widgets. A car's recipe runs in a
 * fixed order: the controller first, then the fitted body, and only then the parts that read
 * wheels, smoke and hull from them. The scene later picks the fitted car up from its `RoomCar`.
 */
#include "scenes/rooms/room_cars.h"

#include "common/tags.h"
#include "content/garage/avatars.h"
#include "driving/vehicle/player_chassis.h"
#include "multiplayer/room/car_motion.h"
#include "multiplayer/room/car_tags.h"
#include "multiplayer/room/chat.h"
#include "multiplayer/room/name_tag.h"
#include "multiplayer/room/player_list.h"
#include "multiplayer/room/remote_car.h"
#include "multiplayer/room/room_controller.h"
#include "platform/engine.h"
#include "platform/net/network.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

/// The others' cars on the minimap.
constexpr Color otherCar = Color::hex(0x4cc3ff);

/// What a remote copy of a car drops: the cockpit and the driver's eye, which only its driver sees through.
/// Its cameras and controls are the scene's, which gives them to the player's own car alone.
const List<std::string> localOnlyParts{"Car-Interior-Standart", "eye"};

// The first tagged part with a collider wins. A tagged part without one leaves `hull` empty, so
// the search goes on, and the result is empty if none turns up.
Ref<Collider> hullOf(Object& car) {
    Ref<Collider> hull;
    car.forEachInTree([&](Object& part) {
        if (!hull && part.tag == tags::player) hull = part.get<Collider>();
    });
    return hull;
}

/// Returns the tag's label.
Ref<Text> addNameTag(Object& tags, Object& car) {
    const Widget tag = Widget(tags).child("name-tag", Placement::at(anchor::topLeft));
    // The tag is placed by the middle of its lower edge, so it stands above its point instead of
    // covering it.
    tag.rect().pivot = anchor::bottom;
    tag.add<NameTagPlacement>().target = car;
    const Widget pill = kit::row(tag).on(theme::glass).padded({theme::tightGap, 2});
    kit::value(pill, "nickname", theme::strong).centred();
    return tag.text();
}

void addMotion(Object& object, const PlayerCar& car) {
    auto& motion = object.add<CarMotionForMultiplayer>();
    const PlayerController& controller = *car.controller;
    // Colliders and meshes are listed in the same order, front left, front right, rear left, rear
    // right, so that one index means the same wheel in both lists. The smoke has the rear pair
    // alone, left first.
    motion.wheels = {controller.frontLeftCollider, controller.frontRightCollider, controller.rearLeftCollider,
                     controller.rearRightCollider};
    motion.wheelMeshes = {controller.frontLeftMesh, controller.frontRightMesh, controller.rearLeftMesh,
                          controller.rearRightMesh};
    motion.smoke = {controller.RLWParticleSystem, controller.RRWParticleSystem};
    motion.hull = hullOf(object);
    motion.rideHeight = playerChassis.originHeight;
}

Template carTemplate(const CarVariant& variant, const RoomSurfaces& surfaces) {
    // The variant and the surfaces are captured by value, because the recipe is kept and run after
    // this function has returned.
    return {roomCarTemplate(variant.multiplayerId), [variant, surfaces](Object& object) {
                auto& controller = makePlayerDriven<controllthecarInMultiplayer>(object, {});
                const PlayerCar car = fitRoomCar(object, controller, variant);
                // This name has to match the entry in `localOnlyParts`, which lists by name what a
                // remote copy drops. Renaming one without the other would leave the cockpit off
                // that list's reach.
                car.inside->name = "Car-Interior-Standart";
                object.add<RoomCar>(car);

                object.add<NetworkedDriving>().controller = controller;
                addMotion(object, car);
                auto& tag = object.add<NicknameForMultiplayer>();
                // Tags and minimap are both optional: without the surface, the car simply gets no
                // label or no marker.
                if (surfaces.tags) tag.nicknameText = addNameTag(*surfaces.tags, object);
                object.add<DisableOtherUIandCC>().objectNamesToDestroy = localOnlyParts;
                // The player's own car gets this marker too; the scene replaces it when that car
                // spawns.
                if (surfaces.minimap) surfaces.minimap->markers.push_back({object, otherCar});
            }};
}

Template chatTemplate(Engine& engine, const RoomSurfaces& surfaces) {
    List<Sprite> avatars;
    // Filled from 0 upwards, so an avatar's number is its index in the list. The sprites are made
    // once here and copied into the objects built later.
    for (int number = 0; number < avatarCount; ++number) avatars.push_back({avatarTexture(engine, number)});
    const Sprite nobody{emptyAvatarTexture(engine)};

    return {std::string(roomChatTemplate), [surfaces, avatars, nobody](Object& object) {
                object.tag = tags::multiplayerTab;
                auto& chat = object.add<ChatManager>();
                chat.chatInputField = surfaces.chatInput;
                chat.sendButton = surfaces.chatSend;
                chat.chatText = surfaces.chatLog;

                auto& list = object.add<PlayerListManager>();
                list.roomNameText = surfaces.roomName;
                // The three lists grow together, so entry i of each belongs to row i.
                for (const RoomSurfaces::Row& row : surfaces.rows) {
                    list.playerAvatars.push_back(row.avatar);
                    list.playerNameText.push_back(row.name);
                    list.playerPingText.push_back(row.ping);
                }
                list._sprites = avatars;
                list._empty_sprite = nobody;
            }};
}

}  // namespace

std::string roomCarTemplate(int multiplayerId) {
    return fmt::format("room-car-{}", multiplayerId);
}

List<std::string> registerRoomTemplates(Engine& engine, const RoomSurfaces& surfaces) {
    net::NetTemplates& templates = engine.network().templates();
    List<std::string> cars;
    for (const CarVariant& variant : catalogue(engine)->variants) {
        Template recipe = carTemplate(variant, surfaces);
        // The name is copied out first, because the next line moves the recipe away and its own
        // name can't be relied on after that.
        cars.push_back(recipe.name);
        templates.add(cars.back(), std::move(recipe));
    }
    templates.add(std::string(roomChatTemplate), chatTemplate(engine, surfaces));
    return cars;
}

}  // namespace cs
