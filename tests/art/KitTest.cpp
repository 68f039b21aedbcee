/*
 * Checks the drawing kit on shapes small enough to work out by hand: the volume of solids, the
 * extent of a decal and the colour of single pixels.
 */
#include <gtest/gtest.h>

#include "art/kit/Canvas.h"
#include "art/kit/Decal.h"

namespace Art {
namespace {

/// Right only for a closed shape whose faces all look outward.
float Volume(const Mesh& mesh) {
    const std::vector<Vertex>& corners = mesh.Surfaces.at(0).Corners;
    float volume = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 across =
            Cross(corners[i + 1].Position - corners[i].Position, corners[i + 2].Position - corners[i].Position);
        EXPECT_GT(Dot(across, corners[i].Normal), 0);
        // Adds the signed volume of the tetrahedron between the origin and the triangle; over a
        // closed shape the parts outside it cancel.
        volume += Dot(corners[i].Position, across) / 6;
    }
    return volume;
}

TEST(Primitives, AreClosedAndFaceOutward) {
    // An L shape: a square of 2 by 2 without a corner of 1 by 1, so its area is 3. Extruded from 1
    // to 2 it has volume 3, whichever way round the outline runs.
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::pair<Mesh, float> cases[] = {
        {Box(One, {1, 2, 3}, White), 6},
        {BevelledBox(One, One, 0.1f, White), 0.9453f},
        {Extrude(corner, 1, 2, White, true), 3},
        {Extrude({corner.rbegin(), corner.rend()}, 1, 2, White, true), 3},
        {Rod(One, {4, 1, 1}, 1, 1, 4, White).Smoothed(), 6},
        {Mirror(Ellipsoid({3, 0, 0}, One, 4, 2, White)), 8.f / 3},
    };
    for (const auto& [mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, 0.001f);
}

TEST(Decal, LandsOnlyOnTheSideItIsThrownAt) {
    const Bounds patch = Decal{Oval({}, {0.2f, 0.3f}, 4), Black, 90}.On(Box(Zero, One, White)).Extent();
    // No thickness in x means that the opposite face was left bare.
    EXPECT_LT(Distance(patch.Size(), {0, 0.6f, 0.4f}), 0.001f);
    EXPECT_GT(patch.Min.x, 0.5f);
}

TEST(Canvas, CoversAnEdgePixelInPartAndKeepsItsColour) {
    const Color red = Color::Hex(0xff0000);
    Canvas canvas(8, 8);
    canvas.FillPolygon({{-3, -3}, {4.5f, -3}, {4.5f, 12}, {-3, 12}}, red);
    EXPECT_EQ(canvas.At(3, 4), red);
    // The edge at 4.5 covers half of the pixel from 4 to 5.
    EXPECT_EQ(canvas.At(4, 4), red.WithAlpha(0.5f));
    EXPECT_EQ(canvas.At(5, 4).A, 0);
}

}  // namespace
}  // namespace Art
