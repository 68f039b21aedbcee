/*
 * Sizes a sprite in metres, shifts it by its pivot and submits it as a plain square, a picture or
 * a single glyph.
 */
#include "platform/render/flat/WorldSprite.h"

namespace Platform {

void WorldSprite::Describe(Fields<WorldSprite>& fields) {
    fields.Extends<WorldGraphic>();
    fields.Add("Sprite", &WorldSprite::Sprite);
    fields.Add("Pivot", &WorldSprite::Pivot);
}

void WorldSprite::Submit(DrawList& list) {
    const Vec2 size = Sprite ? Sprite->Size() / Sprite->PixelsPerMetre : Vec2(1);
    // A size of (2, 1) with a pivot of (0.5, 0) starts at (-1, 0).
    const Rect rect{-size * Pivot, size};
    if (!Sprite) return SubmitPicture(list, rect, nullptr, {});
    if (!Sprite->IsIcon()) return SubmitPicture(list, rect, Sprite->Picture.Get(), Sprite->Coordinates());
    const TextBlock::Letter icon{Sprite->IconGlyph};
    SubmitGlyphs(list, *Sprite->IconFont, {&icon, 1}, rect.Position, size.x);
}

}  // namespace Platform
