#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/core/Error.h"

namespace Platform {

/// A new, empty folder, removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "updraft-XXXXXX";
        if (!mkdtemp(name.data())) throw Error("cannot make the folder {}", name);
        path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Platform
