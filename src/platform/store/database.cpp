/*
 * Runs SQL through SQLite's C interface and turns failing result codes into a DatabaseError. The
 * work is done in run: it prepares a statement, binds the parameters in order, steps through the
 * rows and copies their cells, so that the result outlives the statement. Transaction sends BEGIN
 * and COMMIT the same way, but rolls back directly on the handle, as a destructor must not throw.
 */
#include "platform/store/database.h"

#include <sqlite3.h>

namespace cs {

namespace {

DatabaseError::Kind kindOf(int result) {
    switch (result) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseError::Kind::Locked;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: return DatabaseError::Kind::Contents;
        default: return DatabaseError::Kind::Other;
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(Database::Null) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    // SQLITE_STATIC makes SQLite read the caller's bytes in place. They have to live until the
    // statement is finalized, as the parameters of run do.
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Database::Blob& blob) const {
        // An empty vector may have a null data pointer, which SQLite would bind as NULL instead of
        // an empty blob.
        if (blob.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_STATIC);
    }
};

template <class Bytes>
Bytes bytesAt(sqlite3_stmt* statement, int column) {
    // The pointer is null for an empty value, and the length is then 0. It is fetched before the
    // length, since fetching may convert the value.
    const auto* first = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return Bytes(first, first + sqlite3_column_bytes(statement, column));
}

Database::Cell cellAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return bytesAt<std::string>(statement, column);
        case SQLITE_BLOB: return bytesAt<Database::Blob>(statement, column);
        default: return Database::Null{};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : handle_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // Absolute, so that no name is taken for a URI.
    const int result = sqlite3_open_v2(absolute(file).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite may hand out a connection even when opening fails. It is owned before the check,
    // which reads its message and may throw.
    handle_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
    run("PRAGMA synchronous = EXTRA");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Cell> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Cell& parameter : parameters) check(std::visit(Binder{statement, ++index}, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(cellAt(statement, column));
        }
    }
    check(result);
    return rows;
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The message belongs to the latest call on the connection, so a result has to be checked
    // before another call is made.
    throw DatabaseError(kindOf(result), sqlite3_errmsg(handle_.get()));
}

Transaction::Transaction(Database& database, Access access) : database_(database) {
    // IMMEDIATE takes the write lock here, so any wait for another writer happens before the first
    // change. A plain BEGIN takes no lock until something is read.
    database_.run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    sqlite3* handle = database_.handle_.get();
    // Autocommit is off only while a transaction is open. After a commit there is nothing to undo;
    // after a failed one that is still open, there is.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace cs
