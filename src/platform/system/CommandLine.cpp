/*
 * Wraps CLI11 so that callers bind options to their own variables and then call Parse once. The
 * options hold references, so those variables must outlive the parsing. A reader that refuses its
 * text raises a validation error, which Parse logs and turns into an exit code.
 */
#include "platform/system/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

// Pixels along either side of the screen.
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

}  // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;

    /// `read` is false for a text that is not `wanted`.
    CLI::Option* Add(const std::string& name, const std::string& help, std::string wanted,
                     std::function<bool(const std::string&)> read) {
        // Captures by copy, because it is called during parsing, long after Add has returned.
        const auto check = [=](const std::string& text) {
            if (!read(text)) throw CLI::ValidationError(name, fmt::format("expected {}, found \"{}\"", wanted, text));
        };
        return add_option_function<std::string>(name, check, help);
    }

    CLI::Option* AddPath(const std::string& name, std::filesystem::path& value, const std::string& help) {
        return Add(name, help, "a path", [&value](const std::string& text) {
            value = text;
            return !text.empty();
        });
    }
};

CommandLine::CommandLine(std::string program, std::string description, std::string version)
    : parser(std::make_unique<Parser>(std::move(description), program)) {
    parser->set_help_flag("-h,--help", "Print this help and exit");
    parser->set_version_flag("--version", program + " " + version, "Print the version and exit");
}

// Defined here, where Parser is complete, because unique_ptr needs the full type to delete it.
CommandLine::~CommandLine() = default;

// Without the flag the variable keeps the value the caller gave it, which thus serves as the
// default.
void CommandLine::AddFlag(std::string name, bool& value, std::string help) {
    parser->add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::AddNumber(std::string name, std::uint64_t& value, std::string help) {
    const auto read = [&value](const std::string& text) {
        const std::optional number = ParseNumber<std::uint64_t>(text);
        // A text that is not a number leaves the variable as it was.
        value = number.value_or(value);
        return number.has_value();
    };
    parser->Add(name, help, "a whole number", read)->type_name("N");
}

void CommandLine::AddFolder(std::string name, std::filesystem::path& value, std::string help) {
    parser->AddPath(name, value, help)->type_name("DIR");
}

void CommandLine::AddFile(std::string name, std::filesystem::path& value, std::string help) {
    parser->AddPath(name, value, help)->type_name("FILE");
}

void CommandLine::AddSize(std::string name, int& width, int& height, std::string help) {
    const auto read = [&width, &height](const std::string& text) {
        const auto [across, down] = SplitOnce(text, 'x');
        // A side that cannot be read becomes 0 and so fails the test for the smallest side. Both
        // variables are written before that test: 32x720 is refused, yet leaves 32 and 720 behind.
        width = ParseNumber<int>(across).value_or(0);
        height = ParseNumber<int>(down).value_or(0);
        return std::min(width, height) >= SmallestSide && std::max(width, height) <= LargestSide;
    };
    const std::string wanted = fmt::format("a size such as 1280x720, each side {} to {}", SmallestSide, LargestSide);
    parser->Add(name, help, wanted, read)->type_name("WxH");
}

void CommandLine::AddRequiredFile(std::string name, std::filesystem::path& value, std::string help) {
    parser->AddPath(name, value, help)->type_name("")->required();
}

// Empty means that the program should go on; a number is the code to exit with.
std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
    try {
        parser->parse(count, arguments);
        return {};
    } catch (const CLI::Success& helpOrVersion) {
        // Prints the help or version text and gives its exit code. Success derives from ParseError
        // in CLI11, so it has to be caught first, or a request for help would be logged as misuse.
        return parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see {} --help)", error.what(), parser->get_name());
        return Misuse;
    }
}

}  // namespace Platform
