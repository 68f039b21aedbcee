/*
 * Wraps an SQLite connection and its prepared statements, and turns failing result codes into
 * exceptions through Check. A statement is bound, then stepped, and its columns are read while
 * Step returns true. RollBack and Checkpoint cannot throw, and ignore failure.
 */
#include "platform/system/detail/Database.h"

#include <limits>

namespace Platform {
namespace {

/// How long to put up with another program that is looking into the file.
constexpr int BusyMilliseconds = 200;

}  // namespace

Database::Database(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before Check,
    // which takes the message from it and may throw.
    connection.reset(opened);
    Check(result);
    // SQLite may quietly open a file read-only when it cannot be written, so success alone does
    // not show that saving is possible.
    if (sqlite3_db_readonly(opened, "main") == 1) throw Error("the file is read-only");
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    TidyOnClose(false);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() noexcept {
    // Autocommit is off only inside a transaction. SQLite ends some failed transactions by itself,
    // and then there is nothing to roll back.
    if (!sqlite3_get_autocommit(connection.get()))
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Checkpoint() noexcept {
    // Copies the write-ahead log into the database and cuts the log to zero length. If that fails,
    // committed changes remain in the log.
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Database::TidyOnClose(bool on) {
    // The option forbids the checkpoint, hence the reversed value: on passes 0.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The text belongs to the connection's latest call, so a result must be checked before another
    // call is made.
    const char* message = sqlite3_errmsg(connection.get());
    // Our statements are fixed, so the plain error means that the file's format or tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    if (damaged) throw DamageError("{}", message);
    throw Error("{}", message);
}

Database::Statement::Statement(Database& database, const char* sql) : database(database) {
    sqlite3_stmt* prepared = nullptr;
    database.Check(sqlite3_prepare_v2(database.connection.get(), sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Database::Statement::Bind(const std::string& key) {
    // A statement that has been stepped must be reset before it can be bound again. The result is
    // ignored, as it only repeats an error of the last step.
    sqlite3_reset(statement.get());
    // SQLITE_STATIC makes no copy, so the key, and likewise a text value, must stay alive and
    // unchanged while the statement uses it. The explicit length keeps zero bytes within it.
    database.Check(sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Database::Statement::Bind(const std::string& key, const Preferences::Value& value) {
    Bind(key);
    if (const auto* text = std::get_if<std::string>(&value)) {
        database.Check(sqlite3_bind_text64(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
    } else if (const auto* real = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so narrowing it again in Value gives back the same
        // number.
        database.Check(sqlite3_bind_double(statement.get(), 2, *real));
    } else {
        database.Check(sqlite3_bind_int64(statement.get(), 2, std::get<std::int64_t>(value)));
    }
}

bool Database::Statement::Step() {
    const int result = sqlite3_step(statement.get());
    database.Check(result);
    return result == SQLITE_ROW;
}

std::string Database::Statement::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    // SQLite returns a null pointer for a blob of no length, which becomes an empty string here.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Preferences::Value Database::Statement::Value(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement.get(), column)};
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement.get(), column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which is how SQLite keeps one
        default: return Text(column);
    }
}

}  // namespace Platform
