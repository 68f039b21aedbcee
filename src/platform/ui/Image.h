#pragma once

#include "platform/render/flat/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// How an image shows less than all of itself.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite or, without one, a rounded rectangle. A sprite that has a border is sliced.
class Image final : public Graphic {
public:
    Asset<Platform::Sprite> Sprite;
    bool KeepAspect = false;  ///< icons always do
    float Radius = 0;         ///< units; anything from half the shorter side up gives a circle or a pill
    float ShadowBlur = 16;    ///< units
    FillMode Fill = FillMode::None;
    float FillAmount = 1;  ///< 0..1; round fills start at the top

    Image() { Blocks = true; }
    static void Describe(Fields<Image>& fields);

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    void DrawShape(Painter& painter, const Rect& rect) const;
    void DrawSprite(Painter& painter, const Rect& rect) const;
    void DrawPart(Painter& painter, const Rect& rect, std::initializer_list<Vec3> cuts) const;
    Rect Fitted(const Rect& rect) const;
};

}  // namespace Platform
