#include "foundation/serialization/JsonText.h"

#include "foundation/Game.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"

namespace Game::JsonText {
namespace {

// Each character of the first is written as a backslash and its partner in the second.
constexpr std::string_view Escaped{"\"\\\a\b\f\n\r\t\0", 9};
// The two are paired by position. The length 9 is given above because the last character is a
// null, at which a plain literal would be cut.
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

// Characters beyond 16 bits are written as two halves.
constexpr char32_t FirstHalves = 0xd800, SecondHalves = 0xdc00, HalvesEnd = 0xe000, BeyondSixteenBits = 0x10000;

char Take(std::string_view& rest) {
    if (rest.empty()) throw Error("malformed JSON: a text does not end");
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
}

char32_t TakeFourHexDigits(std::string_view& rest) {
    const std::string_view digits = rest.substr(0, 4);
    std::uint16_t code = 0;
    // Fewer than four digits, whether cut short or followed by something else, stop the parse
    // early and fail.
    if (std::from_chars(digits.begin(), digits.end(), code, 16).ptr - digits.begin() != 4) {
        throw Error("malformed JSON: \\u{}", digits);
    }
    rest.remove_prefix(4);
    return code;
}

/// What follows a backslash and a u.
char32_t TakeNumberedCharacter(std::string_view& rest) {
    const char32_t first = TakeFourHexDigits(rest);
    if (first < FirstHalves || first >= HalvesEnd) return first;
    if (first >= SecondHalves || !rest.starts_with("\\u")) return ReplacementCharacter;
    rest.remove_prefix(2);
    const char32_t second = TakeFourHexDigits(rest);
    if (second < SecondHalves || second >= HalvesEnd) return ReplacementCharacter;
    return BeyondSixteenBits + ((first - FirstHalves) << 10) + (second - SecondHalves);
}

char32_t TakeEscape(std::string_view& rest) {
    const char letter = Take(rest);
    if (letter == 'u') return TakeNumberedCharacter(rest);
    if (letter == '/') return letter;
    const size_t index = EscapeLetters.find(letter);
    if (index == std::string_view::npos) throw Error("malformed JSON: \\{}", letter);
    return Escaped[index];
}

void AppendNumberedCharacter(std::string& out, char32_t code) {
    if (code >= BeyondSixteenBits) {
        // The call goes one level deep, as a half is below BeyondSixteenBits.
        AppendNumberedCharacter(out, FirstHalves + ((code - BeyondSixteenBits) >> 10));
        code = SecondHalves + (code & 0x3ff);
    }
    out += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view utf8) {
    out += '"';
    while (!utf8.empty()) {
        const char32_t code = TakeCodePoint(utf8);
        // Tested first, since the cast to char below would turn 0x122 into a quotation mark.
        if (code > 127) {
            AppendNumberedCharacter(out, code);
        } else if (const size_t index = Escaped.find(static_cast<char>(code)); index != std::string_view::npos) {
            out += {'\\', EscapeLetters[index]};
        } else {
            out += static_cast<char>(code);
        }
    }
    out += '"';
}

std::string TakeQuoted(std::string_view& rest) {
    if (Take(rest) != '"') throw Error("malformed JSON: expected a text");
    std::string text;
    for (char next; (next = Take(rest)) != '"';) {
        next == '\\' ? AppendCodePoint(text, TakeEscape(rest)) : text.push_back(next);
    }
    return text;
}

void AppendReal(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    std::string shortest = fmt::to_string(number);
    std::ranges::replace(shortest, 'e', 'E');
    out += shortest;
    // So 5 comes out as 5.0, while 1E+20 has its exponent and stays.
    if (shortest.find_first_of(".E") == std::string::npos) out += ".0";
}

void AppendReal(std::string& out, float number) {
    // Widened directly, 0.1f would come out as 0.10000000149011612; by way of 7 digits it stays
    // 0.1.
    AppendReal(out, *ParseNumber<double>(fmt::format("{:.7g}", number)));
}

}  // namespace Game::JsonText
