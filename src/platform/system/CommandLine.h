#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// A program's launch options. Each is written into the variable given for it, which also holds its default.
class CommandLine {
public:
    /// The exit code of a program that was called wrongly.
    static constexpr int Misuse = 2;

    /// `--help` and `--version` come with it.
    CommandLine(std::string program, std::string description, std::string version);
    ~CommandLine();

    void AddFlag(std::string name, bool& value, std::string help);
    void AddNumber(std::string name, std::uint64_t& value, std::string help);
    void AddFolder(std::string name, std::filesystem::path& value, std::string help);
    void AddFile(std::string name, std::filesystem::path& value, std::string help);
    /// Written as 1280x720.
    void AddSize(std::string name, int& width, int& height, std::string help);
    /// A file that must be named, without an option before it.
    void AddRequiredFile(std::string name, std::filesystem::path& value, std::string help);

    /// The exit code if the program is to end here, having printed its help, its version or what is wrong.
    std::optional<int> Parse(int count, const char* const* arguments);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
};

}  // namespace Platform
