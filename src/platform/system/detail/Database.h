#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/core/Error.h"
#include "platform/system/Preferences.h"

namespace Platform {

/// The file is no database of ours, as opposed to one that cannot be reached just now.
class DamageError : public Error {
public:
    using Error::Error;
};

/// An SQLite connection that raises errors.
class Database {
public:
    explicit Database(const std::string& path);

    /// For statements without parameters or results.
    void Execute(const char* sql);
    /// Undoes the open transaction, if there is one.
    void RollBack() noexcept;
    /// Folds the write-ahead log into the main file and empties it, as far as readers allow. Failing is harmless.
    void Checkpoint() noexcept;
    /// Whether closing folds the write-ahead log into the main file. Until told so, it leaves both as they are.
    void TidyOnClose(bool on);

    class Statement {
    public:
        Statement(Database& database, const char* sql);

        /// Starts the statement anew with these parameters, which must outlive its steps.
        void Bind(const std::string& key);
        void Bind(const std::string& key, const Preferences::Value& value);
        /// False when there are no more rows.
        bool Step();

        std::string Text(int column) const;
        Preferences::Value Value(int column) const;

    private:
        Database& database;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
    };

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

}  // namespace Platform
