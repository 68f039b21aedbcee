/*
 * Reads facts about the machine and the process from sysconf, /proc and the environment, and hands
 * web links to the desktop. A link is checked, then logged, and given to a child process only when
 * a window is visible. Nothing is kept between calls.
 */
#include "platform/system/Machine.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/system/Window.h"

namespace Platform::Machine {
namespace {

// With pages of 4096 bytes, 256 pages make 256 * 4096 / 1048576 = 1 MiB.
double PagesToMebibytes(long pages) {
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails this test too, as its first character is the terminating zero.
    return value && value[0] == '/' ? value : "";
}

bool IsWebLink(std::string_view link) {
    // As plain char, which may be signed, the bytes of non-ASCII letters would be negative and
    // count as blanks.
    const bool hasBlanks = std::ranges::any_of(link, [](unsigned char c) { return c <= ' '; });
    return (link.starts_with("http://") || link.starts_with("https://")) && !hasBlanks;
}

// True means that the program was started, not that a page was shown. The link is taken by value
// because the argument array needs writable, null-terminated text.
bool StartBrowser(std::string link) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value; errno is not used.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot open {}: {}: {}", link, program, std::strerror(error));
        return false;
    }
    // It may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

int MemorySize() {
    return static_cast<int>(PagesToMebibytes(sysconf(_SC_PHYS_PAGES)));
}

double MemoryInUse() {
    // The first two fields of statm are the total and the resident size in pages. If the file
    // cannot be read, both stay 0.
    long mapped = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return PagesToMebibytes(resident);
}

std::filesystem::path Executable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path UserDataFolder(std::string_view name) {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
    throw Error("there is nowhere to save: neither XDG_DATA_HOME nor HOME names a folder");
}

bool OpenLink(std::string_view link) {
    if (!IsWebLink(link)) {
        Log::Warning("not opening \"{}\", which is no http or https link", link);
        return false;
    }
    Log::Info("opening {}", link);
    const bool someoneIsWatching = Window::IfAny() && Window::Current().IsVisible();
    return !someoneIsWatching || StartBrowser(std::string(link));
}

}  // namespace Platform::Machine
