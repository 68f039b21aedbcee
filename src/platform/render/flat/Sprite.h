#pragma once

#include "platform/render/Texture.h"
#include "platform/render/flat/Font.h"
#include "platform/render/flat/Insets.h"

namespace Platform {

/// A flat picture: a whole PNG ("Logo"), a region of one that a `*.sprite.json` marks out ("Frame", "Weapons#Pistol"),
/// or a white icon that is sharp at any size ("Icons#pause").
class Sprite {
public:
    static constexpr std::array Endings{".sprite.json", ".icons", ".png"};

    Asset<Texture> Picture;
    Rect Region;    ///< pixels from the picture's top left; all of it when empty
    Insets Border;  ///< pixels that keep their size when the rest is stretched
    float PixelsPerMetre = 100;

    // For an icon, in place of the picture.
    Asset<Font> IconFont;
    std::uint32_t IconGlyph = 0;

    static void Describe(Fields<Sprite>& fields);
    void AfterLoad();
    static std::shared_ptr<Sprite> Load(const AssetFile& file);

    bool IsIcon() const { return bool(IconFont); }
    /// In pixels. An icon counts as a square of 100.
    Vec2 Size() const;
    /// The texture coordinates of the region: Position is at its bottom left as it is shown.
    Rect Coordinates() const;
};

}  // namespace Platform
