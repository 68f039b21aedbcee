#include "platform/system/detail/PreferenceFile.h"

#include <csignal>

#include "platform/core/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "preferences.db";
constexpr const char* LogEnding = "-wal";
constexpr const char* IndexEnding = "-shm";

bool HasBytes(const fs::path& file) {
    return fs::is_regular_file(file) && fs::file_size(file) > 0;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, Preferences::Values& values) {
    if (folder.empty()) {
        values = Open();
        return;
    }
    // A limit on file sizes is then a failed write rather than the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    lock.emplace(folder);
    path = fs::absolute(folder / FileName);
    try {
        values = OpenOrReplace();
    } catch (const std::exception& error) {
        throw Error("cannot use the save {} ({}): is the disk full or read-only?", path, error.what());
    }
}

Preferences::Values PreferenceFile::OpenOrReplace() {
    try {
        // SQLite would take this for a new store, and delete the log that holds what is left of the old one.
        if (HasBytes(path + LogEnding) && !HasBytes(path)) throw DamageError("the file is empty");
        return Open();
    } catch (const DamageError& damage) {
        database.reset();
        Log::Warning("the save is damaged ({}); it is kept as {}, and a new one begun", damage.what(), MoveAside());
        return Open();
    }
}

Preferences::Values PreferenceFile::Open() {
    database.emplace(path);
    CheckForDamage();
    database->Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    Preferences::Values values;
    Database::Statement rows(*database, "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    database->TidyOnClose(true);
    return values;
}

void PreferenceFile::CheckForDamage() {
    Database::Statement check(*database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DamageError("its pages do not fit together");
}

std::string PreferenceFile::MoveAside() {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + LogEnding); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The log goes first: left behind by a crash, it must never be replayed into a new store.
    if (HasBytes(path + LogEnding)) fs::rename(path + LogEnding, aside + LogEnding);
    fs::remove(path + IndexEnding);
    if (fs::exists(path)) fs::rename(path, aside);
    return aside;
}

void PreferenceFile::Commit(const Preferences::Values& values, const Preferences::Keys& changed) {
    try {
        database->Execute("BEGIN IMMEDIATE");
        Database::Statement write(*database, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        Database::Statement erase(*database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto entry = values.find(key); entry != values.end()) {
                write.Bind(key, entry->second);
                write.Step();
            } else {
                erase.Bind(key);
                erase.Step();
            }
        }
        database->Execute("COMMIT");
    } catch (const Error&) {
        database->RollBack();
        throw;
    }
}

std::optional<Preferences::Value> PreferenceFile::Read(const std::string& key) {
    Database::Statement row(*database, "SELECT value FROM preferences WHERE key = ?");
    row.Bind(key);
    return row.Step() ? std::optional(row.Value(0)) : std::nullopt;
}

}  // namespace Platform
