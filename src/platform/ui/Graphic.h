#pragma once

#include "platform/render/flat/Ink.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiPart.h"

namespace Platform {

class Painter;

/// Something that is drawn in its object's rectangle.
class Graphic : public UiPart {
public:
    Platform::Color Color;
    std::optional<Platform::Color> BottomColor;  ///< makes a gradient, with Color at the top
    Platform::Color ShadowColor = Transparent;
    Vec2 ShadowOffset{0, -3};
    Platform::Color OutlineColor = Black;
    float Outline = 0;    ///< units wide
    bool Blocks = false;  ///< whether pointers hit it, however transparent it is

    static void Describe(Fields<Graphic>& fields);

    /// A factor on the alpha of all that it draws. It starts at 1, and a cross-fade ends exactly on its target.
    float Fade() const { return fade.Value(); }
    void SetFade(float alpha) { fade.Go(alpha, 0); }
    void CrossFade(float alpha, float seconds, Clock clock = Clock::Game) { fade.Go(alpha, seconds, clock); }

    /// The painter is set to the object's own space.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;

protected:
    Ink FillInk() const { return {Color, BottomColor.value_or(Color)}; }
    /// For letters and icons: calls `draw` with the offset, ink and growth of the shadow, the outline and the face.
    void DrawLayers(FunctionRef<void(Vec2 offset, const Ink& ink, float grownBy)> draw) const;

private:
    Tween fade{1};
};

}  // namespace Platform
