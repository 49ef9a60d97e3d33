#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace cs {

class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        Locked,    ///< Another connection would not let go in time.
        Contents,  ///< The file is no database, is corrupt, or lacks what the statement names.
        Other,     ///< A full disk, a missing right, a broken constraint.
    };

    DatabaseError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// A connection to an SQLite file, for one thread at a time. Whatever fails throws `DatabaseError`.
class Database {
public:
    using Null = std::monostate;
    using Blob = std::vector<std::uint8_t>;
    using Cell = std::variant<Null, std::int64_t, double, std::string, Blob>;
    using Row = std::vector<Cell>;

    /// Opens `file`, which has to exist; an empty file is an empty database.
    /// A statement waits up to `patience` for another connection's lock.
    Database(const std::filesystem::path& file, std::chrono::milliseconds patience);

    /// Runs one statement with `parameters` in place of its question marks, and returns its rows.
    std::vector<Row> run(const char* sql, std::initializer_list<Cell> parameters = {});

private:
    friend class Transaction;

    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Undoes whatever was run during its life, unless it is committed.
class Transaction {
public:
    enum class Access { Read, Write };

    Transaction(Database& database, Access access);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Returns when the changes are on the disk.
    void commit() { database_.run("COMMIT"); }

private:
    Database& database_;
};

}  // namespace cs
