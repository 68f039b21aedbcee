/*
 * Names the settings that drawn parts share, and splits a face with shadow and outline into
 * layers.
 */
#include "platform/ui/Graphic.h"

namespace Platform {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Extends<UiPart>();
    fields.Add("Color", &Graphic::Color);
    fields.Add("BottomColor", &Graphic::BottomColor);
    fields.Add("ShadowColor", &Graphic::ShadowColor);
    fields.Add("ShadowOffset", &Graphic::ShadowOffset);
    fields.Add("OutlineColor", &Graphic::OutlineColor);
    fields.Add("Outline", &Graphic::Outline);
    fields.Add("Blocks", &Graphic::Blocks);
    fields.Add("Fade", &Graphic::Fade, &Graphic::SetFade);
}

// Goes from back to front. The shadow grows by the outline's width to match the outlined face.
// Color's alpha scales both layers behind it: 0.5 on a shadow of 0.5 gives 0.25.
void Graphic::DrawLayers(FunctionRef<void(Vec2, const Ink&, float)> draw) const {
    if (ShadowColor.A > 0) draw(ShadowOffset, ShadowColor.WithAlpha(ShadowColor.A * Color.A), Outline);
    if (Outline > 0) draw({}, OutlineColor.WithAlpha(OutlineColor.A * Color.A), Outline);
    draw({}, FillInk(), 0);
}

}  // namespace Platform
