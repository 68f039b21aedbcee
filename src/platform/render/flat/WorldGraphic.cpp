/*
 * Places flat pictures and glyphs in the world and hands them to the DrawList as quads. Both
 * submit methods skip what is transparent or, once Placement is known, out of view, and then fill
 * the quads that AddQuads gives them. Glyphs come as distance fields from one atlas for all fonts,
 * which FindField fills on demand.
 */
#include "platform/render/flat/WorldGraphic.h"

#include "platform/content/Types.h"
#include "platform/render/DrawList.h"
#include "platform/render/flat/Atlas.h"
#include "platform/render/flat/WorldSprite.h"
#include "platform/render/flat/WorldText.h"

namespace Platform {
namespace {

// Glyphs in the world are distance fields, one for all sizes. In pixels:
constexpr int AtlasSide = 1024;
constexpr float FieldSize = 48;
constexpr int FieldSpread = 5;

Atlas& FieldAtlas() {
    static Atlas atlas(AtlasSide);
    return atlas;
}

const Atlas::Tile& FindField(const Font& font, std::uint32_t glyph, float outline) {
    const float pixels = Clamp(outline * FieldSize, 0, FieldSpread);
    const auto find = [&] {
        return FieldAtlas().Find({font.Id(), static_cast<int>(glyph), RoundToInt(pixels * 4)},
                                 [&] { return font.RasterizeField(glyph, FieldSize, FieldSpread, pixels); });
    };
    if (const Atlas::Tile* tile = find()) return *tile;
    FieldAtlas().Clear();
    return *find();
}

Quad MakeQuad(const Mat4& placement, const Rect& rect, const Rect& coordinates, Color color) {
    const auto corner = [&](Vec2 at) -> QuadCorner {
        return {placement * Vec4(rect.Position + rect.Size * at, 0, 1), coordinates.Position + coordinates.Size * at,
                ToBytes(color)};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

bool IsSeen(const DrawList& list, const Mat4& placement, const Rect& rect) {
    return list.Sees(Bounds{Vec3(rect.Position, 0), Vec3(rect.Max(), 0)}.Transformed(placement));
}

}  // namespace

void WorldGraphic::Describe(Fields<WorldGraphic>& fields) {
    fields.Add("Color", &WorldGraphic::Color);
    fields.Add("OutlineColor", &WorldGraphic::OutlineColor);
    fields.Add("Outline", &WorldGraphic::Outline);
    fields.Add("Order", &WorldGraphic::Order);
    fields.Add("FacesCamera", &WorldGraphic::FacesCamera);
    fields.Add("LeastScale", &WorldGraphic::LeastScale);
}

Mat4 WorldGraphic::Placement(const DrawList& list) const {
    const Vec3 scale = Object().WorldScale();
    // With LeastScale 0.02, a scale of 1 and a camera 100 metres away this is 2, so the graphic
    // doubles. At 50 metres or nearer it keeps its own scale.
    const float grown = LeastScale * Distance(Position(), list.Eye().Position) / std::max(scale.x, scale.y);
    // Facing takes the camera's rotation, not the direction to it, so such graphics lie parallel
    // to the view.
    if (grown <= 1) return FacesCamera ? ToMatrix({Position(), list.Eye().Rotation}, scale) : Object().Matrix();
    return ToMatrix({Position(), FacesCamera ? list.Eye().Rotation : Object().Rotation()}, scale * grown);
}

void WorldGraphic::SubmitPicture(DrawList& list, const Rect& rect, const Texture* picture,
                                 const Rect& coordinates) const {
    const Mat4 placement = Placement(list);
    if (Color.A <= 0 || !IsSeen(list, placement, rect)) return;
    list.AddQuads({.Picture = picture, .Order = Order}, Position(), 1)[0] =
        MakeQuad(placement, rect, coordinates, Color);
}

void WorldGraphic::SubmitGlyphs(DrawList& list, const Font& font, std::span<const TextBlock::Letter> letters,
                                Vec2 origin, float size) const {
    if (Color.A <= 0 || letters.empty()) return;
    // Takes ems to the world: first the size, then the origin in metres, then the object.
    const Mat4 placement = Placement(list) * ToMatrix({Vec3(origin, 0)}, Vec3(size));
    Bounds pens;
    for (const TextBlock::Letter& letter : letters) pens.Include(Vec3(letter.Pen, 0));
    // The margin in ems stands in for the glyphs' boxes, so unseen text is dropped before it asks
    // the atlas for tiles.
    if (!IsSeen(list, placement, Rect::Between(Vec2(pens.Min) - 0.5f, Vec2(pens.Max) + 1.5f))) return;

    const QuadLook look{
        .Picture = &FieldAtlas().Picture(), .Order = Order, .FieldSlope = AtlasSide * 0.5f / FieldSpread};
    // Ten letters with an outline take 20 quads. Both layers advance this one iterator, so the
    // count must match what they write.
    auto quad = list.AddQuads(look, Position(), letters.size() * (Outline > 0 ? 2 : 1)).begin();
    const auto addLayer = [&](float outline, Platform::Color color) {
        for (const TextBlock::Letter& letter : letters) {
            const Atlas::Tile& tile = FindField(font, letter.Glyph, outline);
            const Rect rect{letter.Pen + tile.Box.Position / FieldSize, tile.Box.Size / FieldSize};
            *quad++ = MakeQuad(placement, rect, tile.Coordinates, color);
        }
    };
    // The outline goes first so that the letters lie over it, and its alpha is multiplied by that
    // of Color so that both fade together.
    if (Outline > 0) addLayer(Outline, OutlineColor.WithAlpha(OutlineColor.A * Color.A));
    addLayer(0, Color);
}

// Sprite::Endings must keep ".png" last, since the first two are taken here.
void RegisterFlatTypes() {
    Types::Register<WorldSprite, WorldText>();
    Types::RegisterAssets<Font>();
    // A PNG is checked as a texture.
    Types::AddAsset(std::span(Sprite::Endings).first(2), [](std::string_view name) { Content::Load<Sprite>(name); });
}

}  // namespace Platform
