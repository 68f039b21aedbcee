/*
 * Breaks text into lines and gives each letter a pen position in the box. Set runs BreakLines,
 * which places letters along x from 0, and then Align, which adds each line's indent and baseline;
 * SetToFit repeats Set at smaller sizes. Because Align adds to the pens, it may run only once
 * after each BreakLines.
 */
#include "platform/render/flat/TextBlock.h"

#include "platform/core/Utf8.h"

namespace Platform {
namespace {

/// So that text fits a box that was made to its measure, whatever the rounding.
constexpr float Slack = 0.01f;

}  // namespace

// Each call returns the same block, so a span from Letters() holds only until the next Set.
TextBlock& TextBlock::Scratch() {
    static TextBlock scratch;
    return scratch;
}

void TextBlock::Set(std::string_view text, const TextFormat& wanted, Vec2 box) {
    format = wanted;
    if (!format.Face) format.Face = Content::Load<Font>(Font::DefaultName);
    BreakLines(text, format.Wrap ? box.x + Slack : Infinity);
    Align(box);
}

void TextBlock::SetToFit(std::string_view text, TextFormat wanted, Vec2 box, float smallestSize) {
    constexpr float Step = 0.94f;
    // Each round takes 6% off, as from 36 to 33.84, and the last is at smallestSize, whether the
    // text fits or not.
    for (;; wanted.Size = std::max(wanted.Size * Step, smallestSize)) {
        Set(text, wanted, box);
        // One line may use up the space above and below it.
        const float height = extent.y - std::max(format.LineHeight - 1, 0.f) * format.Size;
        if (wanted.Size <= smallestSize || (!cutWord && extent.x <= box.x + Slack && height <= box.y + Slack)) return;
    }
}

void TextBlock::BreakLines(std::string_view text, float width) {
    letters.clear();
    lines.clear();
    cutWord = false;
    if (text.empty()) return;

    /// Where the line can end, and where the text goes on from if it does.
    struct Break {
        Line Before;
        std::string_view Rest;
    };
    std::optional<Break> lastBreak;
    const Font& font = *format.Face;
    float pen = 0, inked = 0;
    std::uint32_t previous = 0;
    // Goes back to the given break: letters after it are dropped, and are read again from Rest.
    // The break is passed by value because lastBreak is reset in here.
    const auto endLine = [&](Break at) {
        letters.resize(at.Before.End);
        lines.push_back(at.Before);
        text = at.Rest;
        pen = inked = 0;
        previous = 0;
        lastBreak.reset();
    };

    while (!text.empty()) {
        const Break here{{letters.size(), inked}, text};
        const char32_t character = TakeCodePoint(text);
        if (character == '\n') endLine({here.Before, text});
        if (character == '\n' || character == '\r') continue;

        const bool isBlank = character == ' ' || character == '\t';
        const Font::Glyph glyph = font.Find(isBlank ? ' ' : character);
        const float start = pen + (previous ? font.Kerning(previous, glyph.Index) * format.Size : 0);
        const float end = start + glyph.Advance * format.Size;
        // The test of inked leaves at least one letter on each line; without it, a box narrower
        // than a glyph would loop forever.
        if (!isBlank && end > width && inked > 0) {
            cutWord |= !lastBreak;
            endLine(lastBreak.value_or(here));
            continue;
        }
        if (!isBlank) {
            letters.push_back({glyph.Index, {start, 0}});
            inked = end;
        }
        // Each blank in a run moves the break on, so the next line starts at the word, and the
        // width leaves out the trailing blanks.
        if ((isBlank || character == '-') && inked > 0) lastBreak = Break{{letters.size(), inked}, text};
        pen = end + format.LetterSpacing * format.Size;
        previous = glyph.Index;
    }
    // The last line has no break to end it. Text that ends in a line feed therefore gets an empty
    // line here.
    lines.push_back({letters.size(), inked});
}

void TextBlock::Align(Vec2 box) {
    const float lineHeight = format.LineHeight * format.Size;
    const Vec2 fraction = ToFraction(format.Align);
    extent = {0, lineHeight * lines.size()};

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    const float top = (box.y - extent.y) * fraction.y + extent.y;
    // With a line height of 50 and capitals of 28, the baseline is 39 below the top, which leaves
    // 11 above the capitals and 11 below.
    float baseline = top - (lineHeight + format.Face->CapitalHeight() * format.Size) / 2;
    size_t next = 0;
    for (const Line& line : lines) {
        // In an endless box the product would be infinite or NaN.
        const float indent = std::isinf(box.x) ? 0 : (box.x - line.Width) * fraction.x;
        for (; next < line.End; ++next) letters[next].Pen += Vec2(indent, baseline);
        extent.x = std::max(extent.x, line.Width);
        baseline -= lineHeight;
    }
}

}  // namespace Platform
