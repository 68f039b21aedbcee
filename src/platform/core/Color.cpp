/*
 * Converts colours between hex text, sRGB channels and linear light.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12g456" fails here.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
    // "#80ff0040" gives the colour 0x80ff00 and the alpha 0x40 / 255, about 0.25.
    return hasAlpha ? Hex(digits >> 8, (digits & 0xff) / 255.f) : Hex(digits);
}

Vec4 Color::ToLinear() const {
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(R), decode(G), decode(B), A};
}

Color Color::FromLinear(Vec4 light) {
    const auto encode = [](float c) {
        // Light brighter than 1 is cut to 1; negative light is not.
        return c >= 1 ? 1 : c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    };
    return {encode(light.r), encode(light.g), encode(light.b), light.a};
}

}  // namespace Platform
