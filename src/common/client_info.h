#pragma once

#include "common/keys.h"

namespace cs {

/// Who the player is online. It keeps nothing of its own: it reads and writes the store.
class ClientInfo {
public:
    explicit ClientInfo(Store& store) : store_(store) {}

    /// The multiplayer id of the car to spawn in a room.
    int CarId() const { return store_.get(keys::roomCar); }
    void setCarId(int id) { store_.set(keys::roomCar, id); }

    std::string Username() const { return store_.get(keys::nickname); }
    void setUsername(std::string_view name) { store_.set(keys::nickname, name); }

private:
    Store& store_;
};

}  // namespace cs
