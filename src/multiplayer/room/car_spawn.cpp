/*
 * Carries the chosen car id from the store into a networked car. `onStart` settles the id, and
 * each join then runs `PlayerJoined`, which acts only for the shared object on the master client
 * and for the local player's own car.
 */
#include "multiplayer/room/car_spawn.h"

#include "common/client_info.h"
#include "multiplayer/room/chat.h"
#include "platform/audio/audio_source.h"
#include "platform/net/net_object.h"
#include "platform/scene/scene.h"

namespace cs {

void CarSelectForMultiplayer::onEnable() {
    ClientInfo(store()).setCarId(store().get(keys::garageCar));
}

void CarSelectForMultiplayer::SelectCar(int carIndex) {
    ClientInfo(store()).setCarId(carIndex);
}

void CarSpawn::onStart() {
    selectedCarId = ClientInfo(store()).CarId();
    // An id with no template falls back to the first car; with an empty list `SpawnCarForPlayer`
    // spawns nothing.
    if (!_cars.has(selectedCarId)) selectedCarId = 0;
}

net::NetRunner& CarSpawn::runner() const {
    return *object().get<net::NetRunner>();
}

void CarSpawn::PlayerJoined(net::PlayerRef player) {
    SpawnChatPrefab();
    SpawnCarForPlayer(player);
}

void CarSpawn::SpawnChatPrefab() {
    if (!runner().isSharedModeMasterClient() || scene().find<ChatManager>()) return;
    // It outlives the master who made it: the next master takes it on.
    runner().spawn(chatPrefab, {}, noRotation, net::PlayerRef::none(), {}, net::SpawnFlags::MasterObject);
}

void CarSpawn::SpawnCarForPlayer(net::PlayerRef player) {
    if (_cars.empty() || !_cars.has(selectedCarId) || player != runner().localPlayer()) return;
    runner().spawn(_cars[selectedCarId], origin.position, origin.rotation, player,
                   [this, player](net::NetRunner&, net::NetObject& car) {
                       // Authority is assigned before the hook, so that the hook gets a car that
                       // already has its driver.
                       car.assignInputAuthority(player);
                       if (ownCarSpawning) ownCarSpawning(car);
                   });
    if (startCamera) startCamera->setEnabled(false);
    if (listener) listener->setEnabled(false);
    if (Pause) Pause->setActive(true);
    // The key's presence alone hides the minimap; its value is not read.
    Minimap->setActive(!store().has(keys::minimapOff));
}

}  // namespace cs
