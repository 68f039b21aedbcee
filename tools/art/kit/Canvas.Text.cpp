/*
 * Draws a line of text into a canvas, as large as its box allows and centred in it. TypefaceOf
 * loads the fonts on first use and keeps them. FillText measures the text in font units, then has
 * stb_truetype draw each letter's coverage, which Shade blends in as alpha.
 */
#include <stb_truetype.h>

#include "art/kit/Canvas.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace Art {
namespace {

class Typeface {
public:
    stbtt_fontinfo Info{};
    float Height = 0;  ///< of a capital or an icon, in the font's own units

    Typeface(const char* file, char32_t sample) : bytes(ReadFile(file)) {
        if (!stbtt_InitFont(&Info, reinterpret_cast<const unsigned char*>(bytes.data()), 0))
            throw Error("{} is not a font", file);
        int bottom = 0, top = 0;
        stbtt_GetCodepointBox(&Info, sample, nullptr, &bottom, nullptr, &top);
        // For a capital on the baseline this is its top. For an icon set off the baseline it is
        // twice its middle: from 100 to 900 gives 1000, so half the Height still centres it.
        Height = top + bottom;
    }
    // Info points into `bytes`, so a copy would refer to the other object's memory.
    Typeface(const Typeface&) = delete;

    float Advance(char32_t letter) const {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&Info, letter, &advance, nullptr);
        return advance;
    }

private:
    std::string bytes;
};

const Typeface& TypefaceOf(Font font) {
    constexpr char32_t RoundIcon = 0xe3fa;
    // The order must follow the values of Font, which index this array.
    static const Typeface faces[] = {{ROBOTO_FOLDER "/RobotoTTF/Roboto-Black.ttf", 'H'},
                                     {ROBOTO_FOLDER "/RobotoCondensed-Bold.ttf", 'H'},
                                     {ROBOTO_FOLDER "/RobotoTTF/Roboto-BlackItalic.ttf", 'H'},
                                     {ICON_FONT, RoundIcon}};
    return faces[static_cast<int>(font)];
}

}  // namespace

void Canvas::FillText(Rect box, std::u32string_view text, Font font, Color color) {
    const Typeface& face = TypefaceOf(font);
    float length = 0;
    for (char32_t letter : text) length += face.Advance(letter);
    const float scale = std::min(box.Size.y / face.Height, box.Size.x / length);

    // The pen starts at the left end of the baseline, half a Height below the centre because y
    // runs down.
    Vec2 pen = box.Center() + Vec2(-length, face.Height) * scale / 2.f;
    for (char32_t letter : text) {
        const Vec2 whole = glm::floor(pen), part = pen - whole;
        int left, top, right, bottom;
        stbtt_GetCodepointBitmapBoxSubpixel(&face.Info, letter, scale, scale, part.x, part.y, &left, &top, &right,
                                            &bottom);
        const int columns = right - left, rows = bottom - top;
        std::vector<unsigned char> cover(columns * rows);
        stbtt_MakeCodepointBitmapSubpixel(&face.Info, cover.data(), columns, rows, columns, scale, scale, part.x,
                                          part.y, letter);
        const Vec2 corner = whole + Vec2(left, top);
        Shade({corner, Vec2(columns, rows)}, [&](Vec2 point) {
            // Shade passes pixel centres and `corner` is whole, so cutting off the half gives the
            // column and row.
            const glm::ivec2 pixel(point - corner);
            return color.WithAlpha(color.A * cover[pixel.y * columns + pixel.x] / 255);
        });
        pen.x += face.Advance(letter) * scale;
    }
}

}  // namespace Art
