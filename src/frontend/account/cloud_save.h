#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frontend/account/cloud_lists.h"
#include "platform/scene/object.h"
#include "platform/services/cloud_storage.h"

namespace cs {

/// Backs the three key lists up to the cloud and restores them, clears the cloud, and wipes the store.
///
/// Every operation runs as its own task, and several may overlap. The wait panel shows while any of them
/// runs; when the last one ends, the panel for success or the one for failure shows.
class CloudSaveMain : public Component {
public:
    static constexpr int chunkSize = 10;  ///< Keys a forced save takes at most.

    using Entries = std::vector<std::pair<std::string, std::string>>;  ///< In list order.

    Ref<Object> _panel_wait;
    Ref<Object> _panel_wait_second;  ///< Says that all went well.
    Ref<Object> _panel_failed;       ///< Says that something did not.

    void SaveAllDataString();
    void SaveAllDataInt();
    void SaveAllDataFloat();
    void LoadAllDataString();
    void LoadAllDataInt();
    void LoadAllDataFloat();
    void ClearAllData();
    void DestroyAllData();

    /// Sends the batches one after the other; a failed one does not stop the rest. True if all arrived.
    Task<bool> SaveDataInChunksAsync(Entries entries);
    static std::vector<CloudStorage::Texts> SplitIntoChunks(const Entries& entries, int size);

    void _Wait_On();
    void _Wait_Off();
    void _Wait_Failed();

private:
    void onStart() override;

    void save(std::span<const std::string_view> keys, cloud::ListType type);
    /// Tells of a failure if not `whole`: if the entries lack a key of the list.
    Task<void> send(Entries entries, bool whole);
    Task<void> load(std::span<const std::string_view> keys, cloud::ListType type);
    Task<void> clear();
    void endWait();

    int running_ = 0;      ///< Operations under way.
    bool failed_ = false;  ///< One of them has failed since the wait began.
};

}  // namespace cs
