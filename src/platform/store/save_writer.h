#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/store/save_folder.h"

namespace cs {

/// Carries the store's changes to the disk on a thread of its own, several frames at a time.
class SaveWriter {
public:
    explicit SaveWriter(SaveFolder folder);
    /// Writes what is left.
    ~SaveWriter();

    /// Queues the present state of the keys in `changed`. They will be written together.
    void submit(const std::vector<std::string>& changed, const Store::Values& values);
    /// Waits until everything submitted has been written, or has failed to be.
    void flush();

private:
    void work();

    SaveFolder folder_;  ///< The thread's alone.

    std::mutex mutex_;
    std::condition_variable signal_;
    StoreChanges queued_;
    int flushesAsked_ = 0;
    int flushesDone_ = 0;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace cs
