/*
 * Draws a sprite or a rounded shape, whole or partly filled. Draw fits the rectangle and turns the
 * fill into half planes, then calls DrawPart once, or twice for a wedge of more than half a turn.
 * DrawPart sets those cuts on the painter just for its own drawing.
 */
#include "platform/ui/Image.h"

#include "platform/render/flat/Painter.h"

namespace Platform {
namespace {

/// The half of the plane that `normal` points into from `point`.
Vec3 Keeping(Vec2 normal, Vec2 point) {
    // The sum normal.x * x + normal.y * y + offset is zero on the line through `point` and
    // positive on the kept side.
    return {normal, -Dot(normal, point)};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Extends<Graphic>();
    fields.Add("Sprite", &Image::Sprite);
    fields.Add("KeepAspect", &Image::KeepAspect);
    fields.Add("Radius", &Image::Radius);
    fields.Add("ShadowBlur", &Image::ShadowBlur);
    fields.Add("Fill", &Image::Fill);
    fields.Add("FillAmount", &Image::FillAmount, Between(0, 1));
}

void Image::Draw(Painter& painter, const Rect& whole) const {
    // The fill goes by the fitted rectangle, so that half means half of the picture and not of the
    // space round it.
    const Rect rect = Fitted(whole);
    if (Fill == FillMode::None || FillAmount >= 1) return DrawPart(painter, rect, {});
    // Put this way round, the test lets NaN draw nothing either.
    if (!(FillAmount > 0)) return;

    // With x from 100 to 300 and a quarter filled, FromLeft keeps x up to 150 and FromRight keeps
    // it from 250 on.
    const Vec2 fromLow = rect.Position + rect.Size * FillAmount, fromHigh = rect.Max() - rect.Size * FillAmount;
    switch (Fill) {
        case FillMode::FromLeft: return DrawPart(painter, rect, {Keeping({-1, 0}, fromLow)});
        case FillMode::FromRight: return DrawPart(painter, rect, {Keeping({1, 0}, fromHigh)});
        case FillMode::FromBottom: return DrawPart(painter, rect, {Keeping({0, -1}, fromLow)});
        case FillMode::FromTop: return DrawPart(painter, rect, {Keeping({0, 1}, fromHigh)});
        default: break;
    }

    // A wedge of more than half a turn is a whole half and the rest.
    const float side = Fill == FillMode::Clockwise ? 1.f : -1.f, angle = FillAmount * 2 * Pi;
    const Vec3 firstHalf = Keeping({side, 0}, rect.Center());
    // The hand starts at the top, and this normal is square to it, towards the part already swept.
    // Clockwise at a quarter it is (0, 1), which with the right half leaves the top right quarter.
    const Vec3 beforeHand = Keeping({-side * std::cos(angle), std::sin(angle)}, rect.Center());
    if (FillAmount <= 0.5f) return DrawPart(painter, rect, {firstHalf, beforeHand});
    // Cuts narrow each other, so one pair cannot keep more than half. Three quarters clockwise are
    // the right half, then the lower part of the left one.
    DrawPart(painter, rect, {firstHalf});
    DrawPart(painter, rect, {-firstHalf, beforeHand});
}

void Image::DrawPart(Painter& painter, const Rect& rect, std::initializer_list<Vec3> cuts) const {
    painter.SetCuts(cuts);
    Sprite ? DrawSprite(painter, rect) : DrawShape(painter, rect);
    // The painter holds on to its cuts, which would otherwise clip what is drawn next.
    painter.SetCuts({});
}

void Image::DrawShape(Painter& painter, const Rect& rect) const {
    if (ShadowColor.A > 0) painter.DrawShadow(rect, Radius, ShadowBlur, ShadowOffset, ShadowColor);
    painter.DrawShape(rect, Radius, FillInk());
    if (Outline > 0) painter.DrawOutline(rect, Radius, Outline, OutlineColor);
}

void Image::DrawSprite(Painter& painter, const Rect& rect) const {
    if (!Sprite->IsIcon()) return painter.DrawSprite(*Sprite, rect, FillInk());
    DrawLayers([&](Vec2 offset, const Ink& ink, float grownBy) {
        painter.DrawIcon(*Sprite, {rect.Position + offset, rect.Size}, ink, grownBy);
    });
}

Rect Image::Fitted(const Rect& rect) const {
    if (!Sprite || !(KeepAspect || Sprite->IsIcon())) return rect;
    const Vec2 ratio = rect.Size / Sprite->Size();
    // A sprite of 100 by 50 in a space of 200 by 200 has ratios 2 and 4; the smaller gives 200 by
    // 100.
    const Vec2 size = Sprite->Size() * std::min(ratio.x, ratio.y);
    return {rect.Center() - size / 2.f, size};
}

}  // namespace Platform
