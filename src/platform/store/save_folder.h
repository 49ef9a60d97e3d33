#pragma once

#include <chrono>

#include "platform/store/save_file.h"

namespace cs {

/// The saved game on the disk, `save.db`, and its last good copy, `save-backup.db`.
///
/// Only changes are written, so a second copy of the game that stands idle undoes nothing.
class SaveFolder {
public:
    /// Reads the save or, failing that, its copy. A file that cannot be read is set aside.
    SaveFolder(Log& log, const std::filesystem::path& folder);

    const Store::Values& values() const { return values_; }

    /// Writes `changes`, together with any that could not be written before. A failure is logged once.
    void write(StoreChanges changes);
    /// Whether a write has failed and is worth trying again.
    bool behind() const { return !unwritten_.empty(); }
    /// Brings the copy up to date. `write` does so now and then.
    void backUp();

private:
    bool load(const std::filesystem::path& file);
    void writeUnwritten();
    void setAside(const std::filesystem::path& file, const std::exception& reason);

    Log& log_;
    std::filesystem::path save_;
    std::filesystem::path backup_;
    Store::Values values_;
    StoreChanges unwritten_;
    bool readOnly_ = false;  ///< The save may hold more than we could read, and so is left alone.
    bool failing_ = false;
    bool backupStale_ = false;
    std::chrono::steady_clock::time_point nextBackup_;
};

}  // namespace cs
