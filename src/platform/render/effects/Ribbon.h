#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Gradient.h"

namespace Platform {

/// A band along a row of points that always faces the camera: what trails and lines look like.
struct Ribbon {
    struct Point {
        Vec3 Position;
        float Along;  ///< 0 at the head, 1 at the tail
    };

    Asset<Texture> Picture;  ///< its right edge is at the head; none for plain colour
    float Glow = 0;          ///< 0 covers what is behind, 1 adds to it
    float Width = 0.1f;      ///< m
    Curve WidthAlong = Curve::Constant(1);
    Gradient ColorAlong;
    float TileLength = 0;  ///< m after which the picture repeats; 0 stretches it over the whole
    /// Lit by the sun and the sky as a round cord along it would be, rather than showing its colours as they are.
    bool Lit = false;

    /// For a type that is a Ribbon, or has one for a base.
    template <class T>
    static void DescribeFor(Fields<T>& fields) {
        fields.Add("Picture", &Ribbon::Picture);
        fields.Add("Glow", &Ribbon::Glow);
        fields.Add("Width", &Ribbon::Width);
        fields.Add("WidthAlong", &Ribbon::WidthAlong);
        fields.Add("ColorAlong", &Ribbon::ColorAlong);
        fields.Add("TileLength", &Ribbon::TileLength);
        fields.Add("Lit", &Ribbon::Lit);
    }

    QuadLook Look() const { return {Picture.Get(), Glow}; }

    /// Fills one quad fewer than there are points, of which there are at least two.
    void Weave(const DrawList& list, std::span<const Point> points, Color tint, float widthScale,
               std::span<Quad> quads) const;
    /// Adds it as a group of its own, if it is in view.
    void SubmitAlong(DrawList& list, std::span<const Point> points) const;
};

}  // namespace Platform
