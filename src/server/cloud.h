#pragma once

#include <map>
#include <string>

#include "platform/services/cloud_storage.h"
#include "server/storage.h"

namespace cs::server {

/// Each account's saved-game keys, as texts.
class CloudSaves {
public:
    using Keys = std::map<std::string, std::string>;

    static constexpr std::size_t keysInBatch = 10;
    static constexpr std::size_t keyBytes = 64;  ///< Of printable ASCII.
    static constexpr std::size_t valueBytes = CloudStorage::valueBytes;
    static constexpr std::size_t keysOfPlayer = 512;

    explicit CloudSaves(Storage& storage) : storage_(storage) {}

    Keys load(const std::string& player);
    /// Writes the whole batch, or throws a `Refusal` and writes none of it. Returns once it is on the disk.
    void save(const std::string& player, const Keys& batch);
    void erase(const std::string& player, const std::string& key);

    /// Throws a `Refusal` unless `key` can be stored.
    static void checkKey(const std::string& key);

private:
    Storage& storage_;
};

}  // namespace cs::server
