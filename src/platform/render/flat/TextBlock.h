#pragma once

#include "platform/render/flat/Font.h"
#include "platform/render/flat/Insets.h"

namespace Platform {

struct TextFormat {
    Asset<Font> Face;  ///< none for the default
    float Size = 36;   ///< of an em
    Alignment Align = Alignment::Center;
    float LineHeight = 1.25f;  ///< ems
    float LetterSpacing = 0;   ///< ems
    bool Wrap = true;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text, broken into lines and placed in a box. Setting it again reuses its memory.
class TextBlock {
public:
    struct Letter {
        std::uint32_t Glyph;
        Vec2 Pen;  ///< on the baseline, from the bottom left of the box
    };

    /// One to share, for text that is used at once.
    static TextBlock& Scratch();

    /// Text that does not fit runs over the edges of the box.
    void Set(std::string_view text, const TextFormat& format, Vec2 box);
    /// Makes the text smaller, down to `smallestSize`, until it fits with no word cut in two.
    void SetToFit(std::string_view text, TextFormat format, Vec2 box, float smallestSize);

    /// With the default font filled in.
    const TextFormat& Format() const { return format; }
    std::span<const Letter> Letters() const { return letters; }
    /// The longest line, by the height of all lines.
    Vec2 Extent() const { return extent; }
    int LineCount() const { return static_cast<int>(lines.size()); }

private:
    struct Line {
        size_t End;  ///< in `letters`
        float Width;
    };

    void BreakLines(std::string_view text, float width);
    void Align(Vec2 box);

    TextFormat format;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 extent;
    bool cutWord = false;
};

}  // namespace Platform
