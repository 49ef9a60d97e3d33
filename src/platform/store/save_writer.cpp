#include "platform/store/save_writer.h"

#include <csignal>
#include <utility>

namespace cs {

namespace {

/// How long changes gather before a write. It leaves the disk over half of the second that is promised.
constexpr std::chrono::milliseconds gatheringTime{400};

/// Makes a limit on file sizes fail this thread's write, as a full disk does, instead of ending the game.
void surviveFileSizeLimit() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

SaveWriter::SaveWriter(SaveFolder folder) : folder_(std::move(folder)), thread_([this] { work(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    signal_.notify_all();
    thread_.join();
}

void SaveWriter::submit(const std::vector<std::string>& changed, const Store::Values& values) {
    const std::lock_guard lock(mutex_);
    if (queued_.empty()) signal_.notify_all();
    for (const std::string& name : changed) {
        const auto found = values.find(name);
        queued_[name] = found == values.end() ? std::nullopt : std::optional(found->second);
    }
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    ++flushesAsked_;
    signal_.notify_all();
    signal_.wait(lock, [this] { return flushesDone_ == flushesAsked_; });
}

void SaveWriter::work() {
    surviveFileSizeLimit();
    const auto urgent = [this] { return closing_ || flushesDone_ != flushesAsked_; };
    for (bool last = false; !last;) {
        std::unique_lock lock(mutex_);
        signal_.wait(lock, [&] { return urgent() || !queued_.empty() || folder_.behind(); });
        signal_.wait_for(lock, gatheringTime, urgent);
        last = closing_;
        const int flushes = flushesAsked_;
        StoreChanges changes = std::exchange(queued_, {});

        lock.unlock();
        folder_.write(std::move(changes));
        lock.lock();

        flushesDone_ = flushes;
        signal_.notify_all();
    }
    folder_.backUp();
}

}  // namespace cs
