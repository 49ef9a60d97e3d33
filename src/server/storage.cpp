#include "server/storage.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace cs::server {

namespace {

using namespace std::chrono_literals;

/// Everything the server keeps. The privacy page says the same in words: keep the two together.
constexpr const char* schema[] = {
    // A guest has no password. The id is made up here, and the name is a guest's made-up one or the
    // account's.
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL, password TEXT) WITHOUT "
    "ROWID",
    "CREATE UNIQUE INDEX IF NOT EXISTS account_names ON players (name COLLATE NOCASE) WHERE password IS NOT "
    "NULL",
    // Only the digest of a token: a copy of this file signs nobody in.
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT "
    "NULL) "
    "WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS token_expiry ON tokens (expires)",
    // A guest is deleted with its last token.
    "CREATE INDEX IF NOT EXISTS token_holders ON tokens (player)",
    "CREATE TABLE IF NOT EXISTS cloud (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY (player, key)) WITHOUT ROWID",
};

/// How long a statement waits for another program that holds the file.
constexpr auto patience = 5s;

/// Password and token digests are in it, so it is the owner's alone.
void makeOwnFile(const std::filesystem::path& file) {
    create_directories(file.parent_path());
    const int handle = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    ::close(handle);
}

}  // namespace

Storage::Storage(std::filesystem::path file) : file_(std::move(file)) {
    makeOwnFile(file_);
    writer_ = connect();
    writer_->run("PRAGMA journal_mode = WAL");
    for (const char* statement : schema) writer_->run(statement);
    writing_ = std::thread([this] { writeWhatQueues(); });
}

Storage::~Storage() {
    {
        const std::lock_guard lock(queueMutex_);
        closing_ = true;
    }
    queued_.notify_one();
    writing_.join();
}

std::unique_ptr<Database> Storage::connect() const {
    // A connection syncs every commit to the disk.
    return std::make_unique<Database>(file_, patience);
}

void Storage::read(const Work& work) {
    std::unique_ptr<Database> reader;
    {
        const std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        }
    }
    if (!reader) reader = connect();
    work(*reader);
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

void Storage::write(Work work) {
    Job job{std::move(work), {}};
    std::future<void> done = job.done.get_future();
    {
        const std::lock_guard lock(queueMutex_);
        queue_.push_back(&job);
    }
    queued_.notify_one();
    done.get();
}

void Storage::writeWhatQueues() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queued_.wait(lock, [&] { return !queue_.empty() || closing_; });
        if (queue_.empty()) return;
        std::vector<Job*> group;
        group.swap(queue_);
        lock.unlock();
        commit(group);
        lock.lock();
    }
}

void Storage::commit(std::vector<Job*>& group) {
    std::vector<std::exception_ptr> failures(group.size());
    std::exception_ptr failure;
    try {
        Transaction transaction(*writer_, Transaction::Access::Write);
        for (std::size_t i = 0; i < group.size(); ++i) {
            writer_->run("SAVEPOINT job");
            try {
                group[i]->work(*writer_);
            } catch (...) {
                failures[i] = std::current_exception();
                writer_->run("ROLLBACK TO job");
            }
            writer_->run("RELEASE job");
        }
        transaction.commit();
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (std::exception_ptr thrown = failures[i] ? failures[i] : failure) {
            group[i]->done.set_exception(thrown);
        } else {
            group[i]->done.set_value();
        }
    }
}

}  // namespace cs::server
