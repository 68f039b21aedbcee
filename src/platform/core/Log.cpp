#include "platform/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

constexpr std::array LevelNames{"debug", "info", "warning", "error"};

std::recursive_mutex mutex;
Level printedLevel = Level::Info;
std::vector<const Listener::Function*> listeners;

/// The length of the well-formed UTF-8 character at the start of the text, or 0. An overlong form, which a lenient
/// reader would take for a control, a surrogate and a number past the last character are not well-formed.
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                          : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                         : 0;
    if (length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    // Where the lead alone does not rule those out, the second byte does.
    const unsigned char second = byte(1);
    const bool outside = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
                         (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f);
    return outside ? 0 : length;
}

/// Text from outside, such as a damaged file, must not be able to steer the terminal or pass for another line.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        const size_t length = CharacterLength(text);
        // Also the controls of the C1 range, which some terminals obey. Its second byte is there only when whole.
        const bool control =
            byte < 0x20 || byte == 0x7f || (length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0);
        if (length == 0 || control) {
            escaped += fmt::format("\\x{:02x}", byte);
            text.remove_prefix(1);
        } else {
            escaped.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return escaped;
}

}  // namespace

void SetPrintedLevel(Level level) {
    const std::scoped_lock lock(mutex);
    printedLevel = level;
}

void Write(Level level, std::string_view raw) {
    const std::string text = Escaped(raw);
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel) {
        // Not fmt::print, which throws when standard error is closed or full.
        const std::string line = fmt::format("{}: {}\n", LevelNames.at(static_cast<size_t>(level)), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const Listener::Function* hear : listeners) (*hear)(level, text);
}

Listener::Listener(Function hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(&this->hear);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, &hear);
}

}  // namespace Platform::Log
