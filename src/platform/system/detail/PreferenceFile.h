#pragma once

#include "platform/system/detail/Database.h"
#include "platform/system/detail/FolderLock.h"

namespace Platform {

/// The preferences as they are on disk.
class PreferenceFile {
public:
    /// Opens the store in a folder, or one in memory when there is no folder, and reads all of it into `values`.
    PreferenceFile(const std::filesystem::path& folder, Preferences::Values& values);

    /// Writes the changed keys in one transaction, deleting those that `values` lacks.
    void Commit(const Preferences::Values& values, const Preferences::Keys& changed);
    std::optional<Preferences::Value> Read(const std::string& key);

    const std::string& Path() const { return path; }
    /// Where the damaged store found on opening was moved; empty when there was none.
    const std::string& DamagedCopy() const { return damagedCopy; }

private:
    Preferences::Values OpenOrReplace();
    Preferences::Values Open();
    void Create();
    void CheckForDamage();
    std::string MoveAside();

    std::optional<FolderLock> lock;
    std::string path = ":memory:";
    std::string damagedCopy;
    std::optional<Database> database;
};

}  // namespace Platform
