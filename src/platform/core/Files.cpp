/*
 * Reads and writes whole files as raw bytes, and turns failures into errors that name the path.
 */
#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Error.h"

namespace Platform {

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw Error("cannot read {}: {}", path.string(), error.message());
    std::string bytes(size, '\0');
    // Fails as well when the file has shrunk since its size was taken.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code reportedByTheWrite;
    // A failure here is passed over, since opening the file then fails too.
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    // Without the flush, a full disk might show only in the destructor, which reports nothing.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw Error("cannot write {}: {}", path.string(), std::strerror(errno));
    }
}

}  // namespace Platform
