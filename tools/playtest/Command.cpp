#include "playtest/Command.h"

#include <cmath>

#include "platform/core/Text.h"
#include "platform/input/Key.h"
#include "playtest/Comparison.h"

namespace Playtest {
namespace {

constexpr std::array Tables{FlowCommands, InputCommands, StageCommands, CheckCommands, PictureCommands};

/// Keeps every count of frames or clock ticks far from overflowing.
constexpr double LargestNumber = 1e10;

bool IsNumber(std::string_view text) {
    const std::optional<double> number = ParseNumber<double>(text);
    return number && std::abs(*number) <= LargestNumber;
}

bool IsAmount(std::string_view text) {
    return IsNumber(text) && !text.starts_with('-');
}

bool IsCount(std::string_view text) {
    return ParseNumber<int>(text).value_or(-1) >= 0;
}

bool IsKey(std::string_view text) {
    try {
        return bool(Key(text));
    } catch (const Error&) {
        return false;
    }
}

struct ArgumentKind {
    std::string_view Placeholders;
    std::string_view Wanted;
    bool (*Fits)(std::string_view text);
};

/// Any other placeholder takes any word.
constexpr ArgumentKind ArgumentKinds[] = {
    {"X Y Z YAW DX DY SHIFT", "a number", IsNumber},
    {"SECONDS TOLERANCE", "a number from 0", IsAmount},
    {"N ID COUNT EVERY", "a whole number from 0", IsCount},
    {"KEYNAME", "a key's name, such as W, Space, \"Left Shift\" or Mouse1", IsKey},
    {"OP", "one of == != < <= > >= contains !contains", IsOperator},
};

void CheckArgument(std::string_view placeholder, std::string_view text) {
    if (placeholder.starts_with('[')) placeholder = placeholder.substr(1, placeholder.size() - 2);
    for (const ArgumentKind& kind : ArgumentKinds) {
        if (std::ranges::count(Split(kind.Placeholders, ' '), placeholder) > 0 && !kind.Fits(text)) {
            throw ScriptError("expected {}, found \"{}\"", kind.Wanted, text);
        }
    }
}

/// Whether the number of words, and those that stand for themselves, fit.
bool HasShape(std::span<const std::string_view> form, std::span<const Word> words) {
    if (words.size() > form.size()) return false;
    if (words.size() < form.size() && !form[words.size()].starts_with('[')) return false;
    for (size_t i = 0; i < words.size(); ++i) {
        if (std::islower(form[i].front()) && form[i] != words[i].Text) return false;
    }
    return true;
}

}  // namespace

const Command& MatchCommand(std::span<const Word> words) {
    std::vector<std::string_view> namesakes;
    for (const auto table : Tables) {
        for (const Command& command : table()) {
            const std::vector<std::string_view> form = Split(command.Usage, ' ');
            if (form.front() == words.front().Text) namesakes.push_back(command.Usage);
            if (!HasShape(form, words)) continue;
            for (size_t i = 1; i < words.size(); ++i) CheckArgument(form[i], words[i].Text);
            return command;
        }
    }
    if (namesakes.empty()) throw ScriptError("there is no command \"{}\"", words.front().Text);
    throw ScriptError("expected {}", fmt::join(namesakes, ", or "));
}

}  // namespace Playtest
