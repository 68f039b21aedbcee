#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// A picture of how much of each pixel something covers, in rows from the bottom.
struct Coverage {
    glm::ivec2 Size{0};
    glm::ivec2 Offset{0};  ///< of its bottom left corner from the pen
    std::vector<std::uint8_t> Pixels;
};

/// A typeface. Lengths are in ems and unhinted, so text breaks in the same places at every size of window.
class Font {
public:
    static constexpr std::array Endings{".ttf"};
    static constexpr std::string_view DefaultName = "Roboto-Medium";

    struct Glyph {
        std::uint32_t Index;  ///< 0 for a character that the font lacks
        float Advance;
    };

    static std::shared_ptr<Font> Load(const AssetFile& file);

    /// Raises an error when the bytes are no font.
    explicit Font(std::string bytes);
    ~Font();

    /// Never reused.
    int Id() const { return id; }
    const std::string& Bytes() const { return bytes; }

    float CapitalHeight() const { return capitalHeight; }
    Glyph Find(char32_t character) const;
    float Kerning(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const;

    /// All lengths in pixels. `shift` moves it right by part of one; `outline` grows it on every side.
    Coverage Rasterize(std::uint32_t glyph, float size, float shift, float outline) const;
    /// The distance from the glyph's edge, which is at one half; it reaches 0 and 1 at `spread` pixels from there.
    Coverage RasterizeField(std::uint32_t glyph, float size, int spread, float outline) const;

private:
    struct Face;

    int id;
    std::string bytes;
    std::unique_ptr<Face> face;
    float capitalHeight = 0;
};

}  // namespace Platform
