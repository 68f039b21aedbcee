/*
 * Decodes and encodes UTF-8 one character at a time; each TakeCodePoint removes at least one byte,
 * so a loop until the text is empty ends.
 */
#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Takes one character off the front of a text that is not empty. A broken sequence gives the replacement character.
inline char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t code = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i, utf8.remove_prefix(1)) {
        // The unexpected byte stays in the text, so the next call can start with it.
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (utf8.front() & 0x3f);
    }
    return code > 0x10ffff || (code >= 0xd800 && code < 0xe000) ? ReplacementCharacter : code;
}

inline void AppendCodePoint(std::string& utf8, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // For 0x20ac `following` is 2: the low byte of 0xff80 >> 2 is 0xe0, and with 0x20ac >> 12 = 2
    // it makes 0xe2.
    utf8 += static_cast<char>((following == 0 ? 0 : 0xff80 >> following) | code >> 6 * following);
    for (int i = following; i-- > 0;) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace Platform
