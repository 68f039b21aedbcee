/*
 * Reads one font through two libraries: FreeType measures and rasterises glyphs, stb supplies
 * kerning and distance fields. Both keep pointing into the bytes, which must therefore stay put
 * for as long as the face lives. Find and Kerning answer in ems and remember each result, while
 * the rasterising methods work in pixels and return a fresh picture, empty on failure. Find,
 * Kerning and Rasterize change the shared face although they are const, so calls on one font must
 * not overlap.
 */
#include "platform/render/flat/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <stb_truetype.h>

namespace Platform {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

/// From rows that start at the top.
Coverage FromRows(const std::uint8_t* rows, glm::ivec2 size, int pitch, glm::ivec2 offset) {
    Coverage coverage{size, offset, std::vector<std::uint8_t>(size_t(size.x) * size.y)};
    // Rows are flipped, and padding is dropped where the pitch exceeds the width. Without width
    // there is no pixel to take the address of.
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        std::copy_n(rows + (size.y - 1 - y) * pitch, size.x, &coverage.Pixels[size_t(y) * size.x]);
    }
    return coverage;
}

/// FreeType passes over tables that are cut short or spoilt, but stb would follow them past the end of the file.
bool HasSoundTables(std::string_view file) {
    constexpr size_t CountAt = 4, FirstEntry = 12, EntrySize = 16, SumAt = 4, StartAt = 8, LengthAt = 12;
    // With the high byte first, and zeros beyond the end.
    const auto number = [](std::string_view bytes, size_t at, size_t length = 4) {
        size_t value = 0;
        for (size_t i = at; i < at + length; ++i) value = value << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0);
        return value;
    };
    const size_t end = FirstEntry + number(file, CountAt, 2) * EntrySize;
    if (end > file.size()) return false;
    for (size_t entry = FirstEntry; entry < end; entry += EntrySize) {
        const size_t start = number(file, entry + StartAt), length = number(file, entry + LengthAt);
        if (start + length > file.size()) return false;
        std::uint32_t sum = 0;
        // The sum wraps at 32 bits. A table of 6 bytes counts as two words, the second filled up
        // with zeros.
        for (size_t at = 0; at < length; at += 4) sum += number(file.substr(start, length), at);
        // The head holds a number that is put in after its sum is taken.
        if (sum != number(file, entry + SumAt) && file.substr(entry, 4) != "head") return false;
    }
    return true;
}

// Counts up, as atlas keys contain the id: a new font never finds the pictures of one that is
// gone.
int nextId = 1;

}  // namespace

struct Font::Face {
    // This also frees the face that was opened from the library, and it runs when Font's
    // constructor throws.
    ~Face() { FT_Done_FreeType(Library); }

    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    /// FreeType leaves the kerning of modern fonts to a shaping library; stb reads enough of it.
    stbtt_fontinfo Tables{};
    std::unordered_map<char32_t, Glyph> Glyphs;
    std::unordered_map<std::uint64_t, float> Pairs;
};

std::shared_ptr<Font> Font::Load(const AssetFile& file) {
    try {
        return std::make_shared<Font>(file.ReadBytes());
    } catch (const Error& error) {
        throw Error("{}: {}", file.RelativePath, error.what());
    }
}

Font::Font(std::string fileBytes) : id(nextId++), bytes(std::move(fileBytes)), face(std::make_unique<Face>()) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // The order matters: a failure ends the chain, so stb starts only on tables that passed the
    // check.
    if (FT_Init_FreeType(&face->Library) || FT_New_Memory_Face(face->Library, data, bytes.size(), 0, &face->Outlines) ||
        !FT_IS_SFNT(face->Outlines) || !HasSoundTables(bytes) || !stbtt_InitFont(&face->Tables, data, 0)) {
        throw Error("this is no font, or a damaged one");
    }
    constexpr float UsualCapitalHeight = 0.7f;
    const bool hasCapital = FT_Load_Char(face->Outlines, 'H', FT_LOAD_NO_SCALE) == 0;
    // In ems: an H of 1456 units in an em of 2048 gives 0.71.
    capitalHeight =
        hasCapital ? float(face->Outlines->glyph->metrics.height) / face->Outlines->units_per_EM : UsualCapitalHeight;
}

Font::~Font() = default;

Font::Glyph Font::Find(char32_t character) const {
    const auto [entry, isNew] = face->Glyphs.try_emplace(character);
    if (isNew) {
        const std::uint32_t index = FT_Get_Char_Index(face->Outlines, character);
        const bool loaded = FT_Load_Glyph(face->Outlines, index, FT_LOAD_NO_SCALE) == 0;
        entry->second = {index, loaded ? float(face->Outlines->glyph->advance.x) / face->Outlines->units_per_EM : 0};
    }
    return entry->second;
}

float Font::Kerning(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const {
    // The left glyph fills the high half, so the pairs (1, 2) and (2, 1) stay apart.
    const auto [entry, isNew] = face->Pairs.try_emplace(std::uint64_t(leftGlyph) << 32 | rightGlyph);
    if (isNew) {
        entry->second =
            float(stbtt_GetGlyphKernAdvance(&face->Tables, leftGlyph, rightGlyph)) / face->Outlines->units_per_EM;
    }
    return entry->second;
}

Coverage Font::Rasterize(std::uint32_t glyph, float size, float shift, float outline) const {
    constexpr int PixelsAsPoints = 72;
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel. Embedded bitmaps are refused, since only an outline
    // can be stroked.
    if (FT_Set_Char_Size(face->Outlines, 0, ToFixed(size), PixelsAsPoints, PixelsAsPoints) ||
        FT_Load_Glyph(face->Outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->Outlines->glyph, &shape)) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(face->Library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape by its outer border, which is filled when drawn; without a stroker it
        // stays ungrown.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Coverage coverage;
    FT_Vector origin{ToFixed(shift), 0};
    // On success the bitmap takes the place of the outline, which is freed; on failure the outline
    // remains. Either way one FT_Done_Glyph is left to do.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const glm::ivec2 extent(drawn.bitmap.width, drawn.bitmap.rows);
        coverage = FromRows(drawn.bitmap.buffer, extent, drawn.bitmap.pitch, {drawn.left, drawn.top - extent.y});
    }
    FT_Done_Glyph(shape);
    return coverage;
}

Coverage Font::RasterizeField(std::uint32_t glyph, float size, int spread, float outline) const {
    const float perPixel = 127.5f / spread;
    // Growth raises the value at the true edge, which pushes the middle value outwards: a spread
    // of 4 gives 31.875 a pixel, so an outline of 1 puts 159 at the edge and about 127.5 one pixel
    // outside it.
    const auto atEdge = static_cast<unsigned char>(Clamp(127.5f + outline * perPixel, 0, 255));
    glm::ivec2 extent, corner;
    unsigned char* rows =
        stbtt_GetGlyphSDF(&face->Tables, stbtt_ScaleForMappingEmToPixels(&face->Tables, size), glyph,
                          spread + CeilToInt(outline), atEdge, perPixel, &extent.x, &extent.y, &corner.x, &corner.y);
    if (!rows) return {};
    // stb counts y downwards from the baseline to the top row: -12 with 15 rows puts the bottom at
    // -3.
    Coverage field = FromRows(rows, extent, extent.x, {corner.x, -corner.y - extent.y});
    stbtt_FreeSDF(rows, nullptr);
    return field;
}

}  // namespace Platform
