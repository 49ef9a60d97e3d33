/*
 * Moves three lists of store keys to and from the cloud as text. A save turns its list into
 * entries at once, and a launched task then sends them in batches; a load or a clear first fetches
 * all that the cloud returns. Each of these tasks brackets its work with _Wait_On and either
 * _Wait_Off or _Wait_Failed, which share one counter and one failure flag, so overlapping tasks
 * end in a single result.
 */
#include "frontend/account/cloud_save.h"

#include "common/keys.h"
#include "frontend/account/data_wipe.h"
#include "platform/engine.h"
#include "platform/services/identity.h"

namespace cs {

namespace {

CloudStorage& cloudOf(const Component& component) {
    return component.engine().services().cloud();
}

void show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

}  // namespace

void CloudSaveMain::onStart() {
    // The component comes in as a parameter because a coroutine keeps its parameters, while
    // captures would go with the temporary lambda once this statement ends.
    launch([](CloudSaveMain& self) -> Task<void> {
        co_await self.engine().services().identity().initialize();
    }(*this));
}

void CloudSaveMain::SaveAllDataString() {
    // The allowance is spent whatever it stands at: it only says how often the player has backed up.
    store().set(keys::cloudSaves, store().get(keys::cloudSaves) - 1);
    save(cloud::stringKeys(), cloud::ListType::String);
}

void CloudSaveMain::SaveAllDataInt() {
    save(cloud::intKeys(), cloud::ListType::Int);
}

void CloudSaveMain::SaveAllDataFloat() {
    save(cloud::floatKeys(), cloud::ListType::Float);
}

void CloudSaveMain::LoadAllDataString() {
    launch(load(cloud::stringKeys(), cloud::ListType::String));
}

void CloudSaveMain::LoadAllDataInt() {
    launch(load(cloud::intKeys(), cloud::ListType::Int));
}

void CloudSaveMain::LoadAllDataFloat() {
    launch(load(cloud::floatKeys(), cloud::ListType::Float));
}

void CloudSaveMain::ClearAllData() {
    launch(clear());
}

void CloudSaveMain::DestroyAllData() {
    wipeSave(*this);
}

// Reads the store before the sending task starts, so the backup holds the values of this moment
// even if the game changes them while batches are under way. An exception here ends the save
// before the wait panel shows.
void CloudSaveMain::save(std::span<const std::string_view> keys, cloud::ListType type) {
    Entries entries;
    bool whole = true;
    try {
        for (const std::string_view key : keys) {
            std::string text = cloud::textOf(store(), key, type);
            // The server would refuse its whole batch for it, and the keys beside it would not arrive.
            if (text.size() > CloudStorage::valueBytes) {
                log().error("The backup leaves out {}: its {} bytes are more than the cloud keeps", key,
                            text.size());
                whole = false;
                continue;
            }
            entries.emplace_back(key, std::move(text));
        }
    } catch (const std::exception& error) {
        log().error("Ошибка при сохранении данных в облако: {}", error.what());
        return;
    }
    launch(send(std::move(entries), whole));
}

Task<void> CloudSaveMain::send(Entries entries, bool whole) {
    _Wait_On();
    // Success is told only once every batch has been answered.
    const bool allArrived = co_await SaveDataInChunksAsync(std::move(entries));
    // A key left out for its size counts as a failure here, even when the batches all arrived.
    if (allArrived && whole) {
        log().info("Данные успешно сохранены в облако.");
        _Wait_Off();
    } else {
        _Wait_Failed();
    }
}

Task<bool> CloudSaveMain::SaveDataInChunksAsync(Entries entries) {
    bool allArrived = true;
    std::vector<CloudStorage::Texts> batches = SplitIntoChunks(entries, chunkSize);
    for (CloudStorage::Texts& batch : batches) {
        log().info("Сохранение батча из {} элементов...", batch.size());
        try {
            co_await cloudOf(*this).forceSave(std::move(batch));
            log().info("Батч успешно сохранен.");
        } catch (const std::exception& error) {
            log().error("Ошибка при сохранении батча: {}", error.what());
            allArrived = false;
        }
    }
    co_return allArrived;
}

// Keeps list order from batch to batch and opens a new one at each multiple of `size`, which must
// be above zero: 23 distinct keys at size 10 give batches of 10, 10 and 3. No entries give no
// batches, which SaveDataInChunksAsync reports as all arrived.
std::vector<CloudStorage::Texts> CloudSaveMain::SplitIntoChunks(const Entries& entries, int size) {
    std::vector<CloudStorage::Texts> chunks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i % static_cast<std::size_t>(size) == 0) chunks.emplace_back();
        chunks.back().insert(entries[i]);
    }
    return chunks;
}

// The span is read again after the cloud answers, so the keys it views must outlive the task.
Task<void> CloudSaveMain::load(std::span<const std::string_view> keys, cloud::ListType type) {
    _Wait_On();
    try {
        const CloudStorage::Texts texts = co_await cloudOf(*this).loadAll();
        for (const std::string_view key : keys) {
            if (const auto found = texts.find(std::string(key)); found != texts.end()) {
                cloud::restore(store(), key, found->second, type);
            }
        }
        store().save();
        log().info("Данные успешно загружены из облака в локальное хранилище.");
        _Wait_Off();
    } catch (const std::exception& error) {
        log().error("Ошибка при загрузке данных из облака: {}", error.what());
        _Wait_Failed();
    }
}

Task<void> CloudSaveMain::clear() {
    _Wait_On();
    try {
        const CloudStorage::Texts texts = co_await cloudOf(*this).loadAll();
        // The deletes go one at a time, and the first that throws ends the loop, with the later
        // keys not yet deleted.
        for (const auto& [key, text] : texts) co_await cloudOf(*this).forceDelete(key);
        _Wait_Off();
        log().info("Все данные успешно удалены из облака.");
    } catch (const std::exception& error) {
        log().error("Ошибка при удалении данных из облака: {}", error.what());
        _Wait_Failed();
    }
}

void CloudSaveMain::_Wait_On() {
    // Only the first of overlapping operations clears the flag; a later start must not hide a
    // failure already recorded.
    if (running_++ == 0) failed_ = false;
    show(_panel_wait, true);
    show(_panel_wait_second, false);
    show(_panel_failed, false);
}

void CloudSaveMain::_Wait_Off() {
    endWait();
}

void CloudSaveMain::_Wait_Failed() {
    failed_ = true;
    endWait();
}

void CloudSaveMain::endWait() {
    // With two operations under way, the first end takes the count from 2 to 1 and returns; the
    // second reaches 0 and shows the result. The test for above zero keeps the count from going
    // negative.
    if (running_ > 0 && --running_ > 0) return;
    show(_panel_wait, false);
    show(_panel_wait_second, !failed_);
    show(_panel_failed, failed_);
}

}  // namespace cs
