/*
 * Holds a folder for one process through a locked descriptor, kept open from construction to
 * destruction; SyncFolder reuses that descriptor.
 */
#include "platform/system/detail/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Error.h"

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Error("cannot make the save folder {}: {}", folder.string(), error.message());

    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw Error("cannot open the save folder {}: {}", folder.string(), std::strerror(errno));

    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, where it would otherwise
    // wait.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    // A constructor that throws runs no destructor, so the descriptor is closed here, once errno
    // is saved, as close may overwrite it.
    close(descriptor);
    if (reason == EWOULDBLOCK) {
        throw Error("another copy of the game is already running with the save in {}", folder.string());
    }
    throw Error("cannot lock the save folder {}: {}", folder.string(), std::strerror(reason));
}

void FolderLock::SyncFolder() const {
    fsync(descriptor);
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Platform
