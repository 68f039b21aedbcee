#pragma once

#include <filesystem>

namespace Platform {

/// Keeps other running copies out of a folder. The kernel lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Raises an error, worded for the player, when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    /// Makes the files added to the folder, and those renamed in it, last through a loss of power.
    void SyncFolder() const;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Platform
