/*
 * Translates between key codes and names, with a table for mouse buttons and SDL for the rest, and
 * remembers which codes content has read.
 */
#include "platform/input/Key.h"

#include <SDL.h>

#include <array>
#include <bitset>

namespace Platform {
namespace {

// The header writes these codes as plain numbers; this stops the build if they differ from SDL's.
static_assert(Key::FirstMouseCode == SDL_NUM_SCANCODES && Keys::Escape.Code() == SDL_SCANCODE_ESCAPE);

constexpr std::array<std::string_view, Key::MouseButtons> MouseNames{"Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5"};

std::bitset<Key::CodeCount> namedByContent;

}  // namespace

Key::Key(std::string_view name) {
    const auto button = std::ranges::find(MouseNames, name);
    // A button's index is added to the first mouse code: "Mouse3" is at index 2 and becomes 514.
    // SDL answers 0 for a name it does not know.
    code = button != MouseNames.end() ? FirstMouseCode + static_cast<int>(button - MouseNames.begin())
                                      : static_cast<int>(SDL_GetScancodeFromName(std::string(name).c_str()));
    if (code == 0) throw Error("there is no key \"{}\"", name);
}

std::string_view Key::Name() const {
    return IsMouse() ? MouseNames[code - FirstMouseCode] : SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

std::vector<Key> Key::NamedByContent() {
    std::vector<Key> keys;
    // Starts at 1 because reading a null marks code 0 too.
    for (int candidate = 1; candidate < CodeCount; ++candidate) {
        if (namedByContent[candidate]) keys.push_back(FromCode(candidate));
    }
    return keys;
}

void Codec<Key>::Read(Key& value, const Data& data, const ReadContext&) {
    value = data.IsNull() ? Key() : Key(data.AsText());
    namedByContent.set(value.Code());
}

Data Codec<Key>::Write(Key value) {
    return value ? Data(value.Name()) : Data();
}

}  // namespace Platform
