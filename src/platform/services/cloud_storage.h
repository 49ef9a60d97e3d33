#pragma once

#include <map>
#include <string>

#include "platform/scene/task.h"

namespace cs {

class PlayerIdentity;

/// The signed-in player's keys and texts on the server. Only account players have any: a guest is refused
/// with an `AuthenticationError`, as is a player who is not signed in.
class CloudStorage {
public:
    using Texts = std::map<std::string, std::string>;

    static constexpr std::size_t valueBytes = 4096;  ///< The longest text that the server keeps for a key.

    explicit CloudStorage(PlayerIdentity& identity) : identity_(identity) {}

    Task<Texts> loadAll();
    /// Writes these keys over what is there. It ends once the server has them on its disk.
    Task<void> forceSave(Texts texts);
    Task<void> forceDelete(std::string key);

private:
    PlayerIdentity& identity_;
};

}  // namespace cs
