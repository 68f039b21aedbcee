#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Quads.h"
#include "platform/render/flat/TextBlock.h"

namespace Platform {

/// Something flat and unlit in its object's x-y plane. It reads correctly to a camera that looks along the object's z.
class WorldGraphic : public Drawable {
public:
    Platform::Color Color;
    Platform::Color OutlineColor = Black;
    float Outline = 0;  ///< of letters and icons, as a fraction of their size; up to 0.1
    int Order = 0;      ///< a higher one draws later, whatever the distance
    bool FacesCamera = false;
    /// Metres of its size per metre from the camera below which it grows, so that a marker stays readable far away.
    float LeastScale = 0;

    static void Describe(Fields<WorldGraphic>& fields);

protected:
    void SubmitPicture(DrawList& list, const Rect& rect, const Texture* picture, const Rect& coordinates) const;
    /// Pens are in ems from `origin`, and an em is `size` metres.
    void SubmitGlyphs(DrawList& list, const Font& font, std::span<const TextBlock::Letter> letters, Vec2 origin,
                      float size) const;

private:
    Mat4 Placement(const DrawList& list) const;
};

void RegisterFlatTypes();

}  // namespace Platform
