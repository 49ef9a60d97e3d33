#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/store/database.h"

namespace cs::server {

/// The server's SQLite file. Reads run side by side, each on a connection of its own. Writes queue up for one
/// writer, which puts whatever has queued into one synced transaction: many players' saves cost one wait for
/// the disk, and each is answered only once it is there.
class Storage {
public:
    using Work = std::function<void(Database&)>;

    /// Opens `file`, and makes it if it is missing.
    explicit Storage(std::filesystem::path file);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    /// Finishes the writes that are queued.
    ~Storage();

    /// Runs `work`, which sees what has been committed.
    void read(const Work& work);
    /// Runs `work` in the writer's next transaction, and returns once that is on the disk. Whatever `work`
    /// throws undoes its own changes only, and is thrown here.
    void write(Work work);

private:
    struct Job {
        Work work;
        std::promise<void> done;
    };

    std::unique_ptr<Database> connect() const;
    void writeWhatQueues();
    void commit(std::vector<Job*>& group);

    std::filesystem::path file_;
    std::unique_ptr<Database> writer_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Database>> idleReaders_;

    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::vector<Job*> queue_;
    bool closing_ = false;
    std::thread writing_;
};

}  // namespace cs::server
