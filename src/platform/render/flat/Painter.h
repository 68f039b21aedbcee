#pragma once

#include "platform/render/flat/Affine.h"
#include "platform/render/flat/FlatBatch.h"
#include "platform/render/flat/Ink.h"
#include "platform/render/flat/RoundedShape.h"
#include "platform/render/flat/Sprite.h"
#include "platform/render/flat/TextBlock.h"

namespace Platform {

/// Draws flat things, one over another. Shapes, letters and icons are rasterised for the pixels that they cover and
/// kept in one atlas, so they are sharp at any size of window and cheap to draw again.
class Painter {
public:
    Painter();

    /// Everything is drawn into the bound target by the time End returns the number of triangles.
    void Begin(glm::ivec2 targetSize);
    int End();

    /// From the units of what follows, with y up, to pixels from the bottom left. Pictures are made for `usualScale`
    /// pixels a unit unless the space is far from that, so that a pulsing button does not fill the atlas.
    void SetSpace(const Affine& toPixels, float usualScale);
    /// In pixels.
    void SetClip(const Rect& rect) { clip = rect.Intersection({{}, target}); }
    /// Multiplies every colour.
    void SetTint(Color color) { tint = color; }
    /// Keeps only the points for which Dot(cut, {x, y, 1}) is not negative. Two at most, with x and y
    /// of unit length.
    void SetCuts(std::span<const Vec3> halfPlanes) { cuts = halfPlanes; }

    void DrawShape(const Rect& rect, float radius, const Ink& ink);
    void DrawOutline(const Rect& rect, float radius, float width, Color color);
    void DrawShadow(const Rect& rect, float radius, float blur, Vec2 offset, Color color);

    /// Its border is a unit wide for each pixel.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Ink& ink);
    void DrawIcon(const Sprite& icon, const Rect& square, const Ink& ink, float grownBy = 0);
    /// With the bottom left of its box at `origin`.
    void DrawText(const TextBlock& text, Vec2 origin, const Ink& ink, float grownBy = 0);

    /// Already in pixels.
    void DrawTriangle(const std::array<FlatBatch::Corner, 3>& corners, const Texture& texture);

private:
    // Below here, lengths are dots: the pixels of the atlas's pictures, which are the screen's unless the space is
    // turned or stretched.

    /// The places at which one axis of a picture is divided, with the texture coordinate of each.
    struct Slices {
        std::array<Vec2, 4> Stops;
        int Count;
    };

    /// An ink, with the heights between which it runs.
    struct Wash {
        Vec4 Bottom, Top;
        float Low, High;

        glm::u8vec4 At(float y) const;
    };

    Wash MakeWash(const Ink& ink, float low, float high) const;
    Vec2 Snapped(Vec2 dots) const;
    Rect SnappedDots(const Rect& units) const;
    bool IsInView(const Rect& dots) const;
    const Atlas::Tile& FindTile(const Atlas::Key& key, FunctionRef<Coverage()> make);

    void DrawRounded(RoundedShape::Part part, const Rect& rect, float radius, float width, Vec2 offset, const Ink& ink);
    void DrawFace(const Slices& across, const Slices& up, const Wash& wash);
    void DrawGlyph(const Font& font, std::uint32_t glyph, Vec2 pen, float size, float grownBy, const Wash& wash);
    void DrawCell(const Slices& across, int column, const Slices& up, int row, const Wash& wash,
                  const Texture* texture);
    void DrawQuad(const Rect& dots, const Rect& coordinates, const Wash& wash, const Texture* texture);

    Atlas atlas;
    FlatBatch batch;
    glm::ivec2 target{0};
    int triangles = 0;

    float dotsPerUnit = 1;
    Affine dotsToPixels;
    bool dotsArePixels = true;
    Rect clip;
    Color tint;
    std::span<const Vec3> cuts;
};

}  // namespace Platform
