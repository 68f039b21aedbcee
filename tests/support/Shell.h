#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/system/Machine.h"

namespace Platform {

struct ShellResult {
    int ExitCode;
    std::string Output;  ///< standard output and standard error together
};

/// Runs a shell command in a folder. The programs of this build are found by their names.
inline ShellResult RunShell(const std::filesystem::path& folder, const std::string& command) {
    const std::string line = "PATH='" + Machine::Executable().parent_path().string() + "':$PATH; cd '" +
                             folder.string() + "' && { " + command + "; } 2>&1";
    std::string output;
    FILE* pipe = popen(line.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace Platform
