/*
 * Keeps the saved game in memory, in a file and in a backup of that file. Loading tries the save
 * and then the backup. Writing first updates the values in memory and then the file, and holds on
 * to changes that failed so that the next write includes them. Damaged files are renamed out of
 * the way, while one that cannot be read for another reason, such as a lock, stops all writing.
 */
#include "platform/store/save_folder.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/store/database.h"

namespace cs {

namespace {

constexpr std::chrono::seconds backupInterval{10};

bool isOfKind(const std::exception& error, DatabaseError::Kind kind) {
    const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
    return databaseError && databaseError->kind == kind;
}

}  // namespace

SaveFolder::SaveFolder(Log& log, const std::filesystem::path& folder)
    : log_(log), save_(folder / "save.db"), backup_(folder / "save-backup.db") {
    removeSaveDrafts(folder);
    // A missing save also leads to the backup. If the save is merely locked, the backup's values
    // are used but nothing is written.
    if (!load(save_) && load(backup_)) log_.warning("Using the last good copy of the saved game");
}

bool SaveFolder::load(const std::filesystem::path& file) {
    try {
        if (!exists(file)) return false;
        try {
            values_ = readSaveFile(file);
            return true;
        } catch (const std::exception& error) {
            // Goes to the outer handler, as does a failure to set the file aside: both leave a
            // file in place that must not be overwritten.
            if (isOfKind(error, DatabaseError::Kind::Locked)) throw;
            setAside(file, error);
        }
    } catch (const std::exception& error) {
        readOnly_ = true;
        log_.error("Cannot read {} ({}); progress will not be saved this time", file.string(), error.what());
    }
    return false;
}

void SaveFolder::write(StoreChanges changes) {
    if (readOnly_) return;
    for (const auto& [name, value] : changes) {
        if (value) {
            values_.insert_or_assign(name, *value);
        } else {
            values_.erase(name);
        }
    }
    // With 1 for a and 2 for b still unwritten, a new 3 for a gives 3 for a and 2 for b.
    changes.merge(unwritten_);  // Of two values, the newer stays.
    unwritten_ = std::move(changes);
    if (unwritten_.empty()) return;

    try {
        writeUnwritten();
    } catch (const std::exception& error) {
        if (!std::exchange(failing_, true)) {
            log_.error("Cannot save to {} ({}); will keep trying", save_.string(), error.what());
        }
        return;
    }
    if (std::exchange(failing_, false)) log_.info("Saving works again");
    // Has to be cleared before backUp, which does nothing while changes are unwritten.
    unwritten_.clear();
    backupStale_ = true;
    if (std::chrono::steady_clock::now() >= nextBackup_) backUp();
}

void SaveFolder::writeUnwritten() {
    try {
        if (exists(save_)) return updateSaveFile(save_, unwritten_);
    } catch (const DatabaseError& error) {
        // A lock or a full disk says nothing against the contents, so the file stays and the
        // changes wait for the next write.
        if (error.kind != DatabaseError::Kind::Contents) throw;
        setAside(save_, error);
    }
    // Reached when the save is missing or was just set aside. The values in memory already include
    // the unwritten changes.
    replaceSaveFile(save_, values_);
}

void SaveFolder::backUp() {
    if (!backupStale_ || behind()) return;
    // Set before the attempt, so that a failing backup is not tried again at every write.
    nextBackup_ = std::chrono::steady_clock::now() + backupInterval;
    try {
        // From memory, so that damage to the save cannot spread to its copy.
        replaceSaveFile(backup_, values_);
        backupStale_ = false;
    } catch (const std::exception& error) {
        log_.warning("Cannot refresh {} ({})", backup_.string(), error.what());
    }
}

void SaveFolder::setAside(const std::filesystem::path& file, const std::exception& reason) {
    log_.warning("{} is damaged ({}) and was set aside as {}", file.string(), reason.what(),
                 setSaveFileAside(file).filename().string());
}

}  // namespace cs
