/*
 * Reads, updates and replaces a saved game, kept as names and values in one SQLite table. Changes
 * are applied to the existing file in a transaction, whereas a whole new file is built as a draft
 * beside the old one and then renamed over it. Numbers are widened when written and checked for
 * range when read. What the game cannot have written is reported as the same kind of error as
 * SQLite's own finding of corruption, so callers handle both alike.
 */
#include "platform/store/save_file.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/store/database.h"

namespace cs {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds patience{1};  ///< For another copy of the game to finish its write.
constexpr std::string_view draftPrefix = "save-draft-";

// This is the name SQLite itself gives to a rollback journal: `save.db-journal` for `save.db`.
fs::path journalOf(const fs::path& file) {
    return file.string() + "-journal";
}

[[noreturn]] void throwDamaged(const char* reason) {
    throw DatabaseError(DatabaseError::Kind::Contents, reason);
}

Database::Cell cellOf(const Store::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
    if (const float* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

Store::Value valueOf(const Database::Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    // A whole number such as 3000000000 does not fit an int, and ends up as damage below instead
    // of being cut down.
    if (const auto* whole = std::get_if<std::int64_t>(&cell); whole && std::in_range<int>(*whole)) {
        return static_cast<int>(*whole);
    }
    // Converting 1e300 to float would be undefined, so a finite number beyond FLT_MAX is refused.
    // Infinities convert as they are.
    if (const auto* real = std::get_if<double>(&cell);
        real && (std::abs(*real) <= FLT_MAX || std::isinf(*real))) {
        return static_cast<float>(*real);
    }
    if (std::holds_alternative<Database::Null>(cell)) return NAN;  // That is how SQLite keeps one.
    throwDamaged("it holds a value that the game cannot have written");
}

void put(Database& database, const std::string& name, const Store::Value& value) {
    // REPLACE overwrites by the table's primary key, so a name keeps a single row.
    database.run("REPLACE INTO store (name, value) VALUES (?, ?)", {name, cellOf(value)});
}

void checkIntact(Database& database, const fs::path& file) {
    const auto answer = [&](const char* sql) { return database.run(sql).at(0).at(0); };
    // The check stops at the first problem, and answers with the single row "ok" if it finds none.
    if (answer("PRAGMA integrity_check(1)") != Database::Cell("ok")) throwDamaged("its pages are corrupt");
    // SQLite reads the missing end of a page as zeros, which may pass for a value.
    const auto pageSize = std::get<std::int64_t>(answer("PRAGMA page_size"));
    // With pages of 4096 bytes, a file of 12288 is whole, while one cut to 10000 leaves a
    // remainder of 1808.
    if (file_size(file) % pageSize != 0) throwDamaged("it is cut short");
}

/// A new, empty file that only its owner may read. It goes again unless it has been renamed.
class Draft {
public:
    explicit Draft(const fs::path& folder) : path_(folder / fmt::format("{}XXXXXX", draftPrefix)) {
        // Writes the name it chose over the six X's, which is why the path is kept as a string
        // that can be changed.
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) throw std::system_error(errno, std::generic_category());
        // Only the name is needed from here on; SQLite opens the file itself.
        close(descriptor);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    // After a rename the old name is gone, and this does nothing.
    ~Draft() { unlink(path_.c_str()); }

    fs::path path() const { return path_; }

private:
    std::string path_;
};

/// Makes a rename within `folder` survive a power cut, where the file system allows.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    // The result is ignored, since the rename itself has already taken place.
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Store::Values readSaveFile(const fs::path& file) {
    Database database(file, patience);
    // Holds one state of the file from the first query on, so that no other copy can commit
    // between reading the rows and checking the pages and the size.
    const Transaction snapshot(database, Transaction::Access::Read);
    const std::vector<Database::Row> rows = database.run("SELECT name, value FROM store");
    checkIntact(database, file);

    Store::Values values;
    for (const Database::Row& row : rows) {
        const auto* name = std::get_if<std::string>(&row[0]);
        if (!name) throwDamaged("it holds a value without a name");
        values.emplace(*name, valueOf(row[1]));
    }
    return values;
}

void updateSaveFile(const fs::path& file, const StoreChanges& changes) {
    Database database(file, patience);
    // Declared after the database, so it is destroyed first and can still roll back if a statement
    // throws.
    Transaction transaction(database, Transaction::Access::Write);
    for (const auto& [name, value] : changes) {
        if (value) {
            put(database, name, *value);
        } else {
            database.run("DELETE FROM store WHERE name = ?", {name});
        }
    }
    transaction.commit();
}

void replaceSaveFile(const fs::path& file, const Store::Values& values) {
    const fs::path folder = file.parent_path();
    create_directories(folder);
    // Has to be in the same folder, because a rename is a single step only within one file system.
    const Draft draft(folder);
    {
        // The block closes the connection before the file is renamed.
        Database database(draft.path(), patience);
        // An unfinished draft is thrown away, so it needs no journal on the disk to recover from.
        database.run("PRAGMA journal_mode = MEMORY");
        Transaction transaction(database, Transaction::Access::Write);
        // `value` has no declared type, so that SQLite converts nothing.
        database.run("CREATE TABLE store (name TEXT PRIMARY KEY, value) WITHOUT ROWID");
        for (const auto& [name, value] : values) put(database, name, value);
        transaction.commit();
    }
    remove(journalOf(file));  // An earlier file's journal would be played back into this one.
    rename(draft.path(), file);
    // The data reached the disk with the commit, before the rename; now the new name has to
    // follow.
    syncFolder(folder);
}

void removeSaveDrafts(const fs::path& folder) {
    std::error_code ignored;
    // A folder that cannot be opened gives no entries instead of an exception.
    for (const fs::path& file : fs::directory_iterator(folder, ignored)) {
        if (file.filename().string().starts_with(draftPrefix)) remove(file, ignored);
    }
}

fs::path setSaveFileAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        // `save.db` becomes `save.db.damaged-1`, or `-2` if that name is taken.
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (exists(aside)) continue;
        rename(file, aside);
        // The journal moves along, so it stays with the pages it belongs to.
        if (exists(journalOf(file))) rename(journalOf(file), journalOf(aside));
        return aside;
    }
}

}  // namespace cs
