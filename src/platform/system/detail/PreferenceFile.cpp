#include "platform/system/detail/PreferenceFile.h"

#include <csignal>

#include "platform/core/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "preferences.db";
constexpr const char* InMemory = ":memory:";
constexpr const char* LogEnding = "-wal";
constexpr const char* IndexEnding = "-shm";
/// Where a new store is made, so that an interrupted start never leaves a half-made one in its place.
constexpr const char* NewEnding = ".new";

/// The one table of a store, as SQLite keeps its definition. Anything else in the file makes it another's.
constexpr const char* Table = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

bool HasBytes(const fs::path& file) {
    return fs::is_regular_file(file) && fs::file_size(file) > 0;
}

void RemoveWithLog(const std::string& file) {
    for (const char* ending : {"", LogEnding, IndexEnding}) fs::remove(file + ending);
}

/// Something other than a store where the store should be, which no amount of disk space would mend.
void CheckKind(const std::string& path) {
    const fs::file_status link = fs::symlink_status(path);
    if (!fs::exists(link)) return;
    const fs::file_status target = fs::status(path);
    if (!fs::exists(target)) throw Error("cannot use the save {}: it is a link to nothing", path);
    if (fs::is_directory(target)) throw Error("cannot use the save {}: it is a folder, where a file should be", path);
    if (!fs::is_regular_file(target)) {
        const char* kind = fs::is_fifo(target) ? "a pipe" : fs::is_socket(target) ? "a socket" : "a device";
        throw Error("cannot use the save {}: it is not a file but {}", path, kind);
    }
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
    CheckKind(path);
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
        // Ours are never empty, since they are made elsewhere and moved in whole.
        if (fs::exists(path) && !HasBytes(path)) throw DamageError("the file is empty");
        if (!fs::exists(path)) Create();
        return Open();
    } catch (const DamageError& damage) {
        database.reset();
        damagedCopy = MoveAside();
        Log::Warning("the save is damaged ({}); it is kept as {}, and a new one begun", damage.what(), damagedCopy);
        Create();
        return Open();
    }
}

void PreferenceFile::Create() {
    const std::string made = path + NewEnding;
    RemoveWithLog(made);
    {
        Database fresh(made);
        fresh.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        fresh.Execute(Table);
        fresh.TidyOnClose(true);
    }
    fs::rename(made, path);
    RemoveWithLog(made);
    lock->SyncFolder();
}

Preferences::Values PreferenceFile::Open() {
    database.emplace(path);
    if (path == InMemory) database->Execute(Table);
    // Nothing is written until the file has been found to be a whole store of ours.
    CheckForDamage();
    database->Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        // A save of a few kilobytes then needs no more than that again in free space, however many came before.
        "PRAGMA journal_size_limit = 65536");
    database->Checkpoint();

    Preferences::Values values;
    Database::Statement rows(*database, "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    database->TidyOnClose(true);
    return values;
}

void PreferenceFile::CheckForDamage() {
    Database::Statement check(*database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DamageError("its pages do not fit together");
    Database::Statement schema(*database, "SELECT sql FROM sqlite_schema");
    int tables = 0;
    while (schema.Step()) {
        if (schema.Text(0) != Table || ++tables > 1) throw DamageError("it holds tables of another shape");
    }
    if (tables == 0) throw DamageError("it has no table of preferences");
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
        // Whatever the log still holds may be what keeps the next save from fitting.
        database->Checkpoint();
        throw;
    }
    // The log would otherwise grow to a few megabytes before it is folded in: more than a nearly full disk has.
    database->Checkpoint();
}

std::optional<Preferences::Value> PreferenceFile::Read(const std::string& key) {
    Database::Statement row(*database, "SELECT value FROM preferences WHERE key = ?");
    row.Bind(key);
    return row.Step() ? std::optional(row.Value(0)) : std::nullopt;
}

}  // namespace Platform
