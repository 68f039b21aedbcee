/*
 * Loads a sprite in a way chosen by the file's ending, and measures it. A PNG gives a texture used
 * whole, an icon table a font and a glyph, and other files are read field by field. Icons leave
 * Picture unset, so Size tests for them before it touches the picture.
 */
#include "platform/render/flat/Sprite.h"

#include "platform/core/Text.h"

namespace Platform {
namespace {

/// An icon table names its font on the first line, and then has a line "name code" for each icon, the code in hex.
Sprite LoadIcon(const AssetFile& file) {
    const std::string table = file.ReadBytes();
    Sprite icon{.IconFont = Content::Load<Font>(SplitOnce(table, '\n').first)};
    if (file.Part.empty()) return icon;

    // The line break and the space make the whole name match: "pause" finds neither "unpause" nor
    // "pause2".
    const std::string start = fmt::format("\n{} ", file.Part);
    const size_t at = table.find(start);
    std::uint32_t code = 0;
    if (at != std::string::npos) std::from_chars(&table[at + start.size()], table.data() + table.size(), code, 16);
    // Zero stands for a missing name and for a code that does not parse. A code with a "0x" prefix
    // ends up here too, since from_chars stops at the x.
    if (code == 0) throw Error("{} has no icon {}", file.RelativePath, file.Part);
    icon.IconGlyph = icon.IconFont->Find(code).Index;
    return icon;
}

/// The "Parts" of a sheet take over whatever fields they do not give themselves.
Sprite LoadRegion(const AssetFile& file) {
    Data data = file.ReadData();
    // A copy, because the next line removes the parts from the sheet.
    const Data parts = data["Parts"];
    data.AsMap().Remove("Parts");
    if (!file.Part.empty()) {
        const Data* part = parts.Find(file.Part);
        if (!part) throw Error("{} has no part {}", file.RelativePath, file.Part);
        data.Merge(*part);
    }
    Sprite sprite;
    Codec<Sprite>::Read(sprite, data, {});
    return sprite;
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("Picture", &Sprite::Picture);
    fields.Add("Region", &Sprite::Region);
    fields.Add("Border", &Sprite::Border);
    fields.Add("PixelsPerMetre", &Sprite::PixelsPerMetre);
}

void Sprite::AfterLoad() {
    if (!Picture) throw Error("a sprite needs a Picture");
    // Written as a negation so that NaN fails too.
    if (!(PixelsPerMetre > 0)) throw Error("PixelsPerMetre must be above 0");
    if (!Region.IsEmpty() && Region.Intersection({{}, Picture->Size()}) != Region) {
        throw Error("the Region is not within the picture");
    }
}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    if (file.Ending == ".icons") return std::make_shared<Sprite>(LoadIcon(file));
    if (file.Ending != ".png") return std::make_shared<Sprite>(LoadRegion(file));
    const std::string_view path = file.RelativePath;
    return std::make_shared<Sprite>(Sprite{Content::Load<Texture>(path.substr(0, path.size() - file.Ending.size()))});
}

Vec2 Sprite::Size() const {
    constexpr float IconSize = 100;
    return IsIcon() ? Vec2(IconSize) : Region.IsEmpty() ? Vec2(Picture->Size()) : Region.Size;
}

// Region counts down from the top, so the height comes out negative: position (10, 20) and size
// (30, 40) in a picture of 100 by 100 give (0.1, 0.6) and (0.3, -0.4).
Rect Sprite::Coordinates() const {
    const Vec2 whole = Picture->Size(), size = Size();
    return {(Region.Position + Vec2(0, size.y)) / whole, Vec2(size.x, -size.y) / whole};
}

}  // namespace Platform
