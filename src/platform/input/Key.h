#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Kind.h"

namespace Platform {

/// A key, by its place on the keyboard, or a mouse button. The default is no key, which is never pressed.
class Key {
public:
    /// Codes below this are the keyboard's.
    static constexpr int FirstMouseCode = 512;
    static constexpr int MouseButtons = 5;
    static constexpr int CodeCount = FirstMouseCode + MouseButtons;

    constexpr Key() = default;
    /// By its SDL name ("W", "Space", "Left Shift", "Escape"), or "Mouse1" (left), "Mouse2" (right), "Mouse3"
    /// (middle) and so on. Raises an error for any other. It searches, so keep the key rather than the name.
    explicit Key(std::string_view name);

    static constexpr Key FromCode(int code) {
        Key key;
        key.code = code >= 0 && code < CodeCount ? code : 0;
        return key;
    }
    /// From 1.
    static constexpr Key Mouse(int button) { return FromCode(FirstMouseCode + button - 1); }

    /// Every key that content has named so far, in order of code.
    static std::vector<Key> NamedByContent();

    constexpr int Code() const { return code; }
    constexpr bool IsMouse() const { return code >= FirstMouseCode; }
    std::string_view Name() const;

    constexpr explicit operator bool() const { return code != 0; }
    bool operator==(const Key&) const = default;

private:
    int code = 0;
};

/// The keys that code asks for; content names the rest.
namespace Keys {
inline constexpr Key Escape = Key::FromCode(41);
inline constexpr Key Mouse1 = Key::Mouse(1);
inline constexpr Key Mouse2 = Key::Mouse(2);
}  // namespace Keys

/// Written as its name, and no key as null.
template <>
struct Codec<Key> {
    static void Read(Key& value, const Data& data, const ReadContext&);
    static Data Write(Key value);
};

}  // namespace Platform
