/*
 * Draws a mesh as a small picture with a light rim on a clear ground. Rasterised projects the
 * triangles straight along z onto a grid finer than the canvas and keeps the nearest face at each
 * sample. Icon averages the samples of each pixel, stamps the rim and then lays the gun over it.
 * The view shows the side that faces -z, so a gun modelled along z has to be turned sideways
 * before it comes here.
 */
#include "art/kit/Palette.h"
#include "art/weapons/Weapons.h"

namespace Art {
namespace {

constexpr int Width = 256, Height = 128;
constexpr int Fineness = 2;  ///< samples along each side of a pixel
constexpr float Rim = 3;     ///< pixels of light outline, which lifts a dark gun off a dark panel
constexpr float Margin = 6;  ///< pixels

struct Sample {
    Color Tint = Transparent;
    // Stays infinite where no face lands, which is how Icon tells an empty sample from a covered
    // one.
    float Depth = Infinity;
};

/// The nearest face at each sample, row by row.
std::vector<Sample> Rasterised(const Mesh& mesh) {
    const Bounds bounds = mesh.Extent();
    // The tighter side sets one scale for both: a mesh .8 wide and .3 high fits 305 and 387 times,
    // so it is drawn 244 by 91.5 pixels.
    const Vec2 size(Width, Height), fits = (size - 2 * Margin) / Vec2(bounds.Max - bounds.Min);
    const auto onGrid = [&](Vec3 point) {
        const Vec2 offset = Vec2(point - (bounds.Min + bounds.Max) / 2.f) * std::min(fits.x, fits.y);
        // Rows count downwards while the mesh's y points up, hence the -1.
        return (size / 2.f + offset * Vec2(1, -1)) * float{Fineness};
    };
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return Cross(Vec3(b - a, 0), Vec3(c - a, 0)).z; };

    std::vector<Sample> samples(Width * Height * Fineness * Fineness);
    for (const Mesh::Surface& surface : mesh.Surfaces) {
        for (size_t first = 0; first < surface.Corners.size(); first += 3) {
            const Vertex* corner = &surface.Corners[first];
            const Vec3 p = corner[0].Position, q = corner[1].Position, r = corner[2].Position;
            const Vec2 a = onGrid(p), b = onGrid(q), c = onGrid(r);
            const float whole = area(a, b, c);
            // Drops faces turned away from the view, and edge-on ones, whose zero area would
            // divide the shares below.
            if (whole <= 0) continue;
            // A face straight up gets 1.17, one towards the viewer 1.05, one straight down .53.
            const float light = 0.85f + 0.4f * Dot(Normalized(Cross(q - p, r - p)), Vec3(-0.3f, 0.8f, -0.5f));
            const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            // No clamping is needed: the margin keeps every corner 12 samples inside the grid.
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec2 at = Vec2(x, y) + 0.5f;
                    // The weights of the three corners at this point; a negative one means that it
                    // lies outside the triangle.
                    const Vec3 share = Vec3(area(at, b, c), area(a, at, c), area(a, b, at)) / whole;
                    const float depth = Dot(share, Vec3(p.z, q.z, r.z));
                    Sample& sample = samples[y * Width * Fineness + x];
                    if (std::min({share.x, share.y, share.z}) >= 0 && depth < sample.Depth)
                        sample = {Shaded(corner->Tint, light), depth};
                }
            }
        }
    }
    return samples;
}

}  // namespace

Canvas Icon(const Mesh& mesh) {
    const std::vector<Sample> samples = Rasterised(mesh);
    const auto pixel = [&](Vec2 at) {
        Color mean = Transparent;
        float covered = 0;
        for (int i = 0; i < Fineness * Fineness; ++i) {
            const int x = int(at.x) * Fineness + i % Fineness, y = int(at.y) * Fineness + i / Fineness;
            // A running mean of the covered samples alone, with weights 1, 1/2, 1/3, 1/4, so empty
            // ones do not tint the edge; they only lower the alpha, to .75 for three of four.
            if (const Sample& sample = samples[y * Width * Fineness + x]; sample.Depth < Infinity)
                mean = Lerp(mean, sample.Tint, 1 / ++covered);
        }
        return mean.WithAlpha(covered / (Fineness * Fineness));
    };

    Canvas canvas(Width, Height, Palette::Chalk.WithAlpha(0));
    // Goes before the gun, which would otherwise be covered by the discs. Pixels less than half
    // covered stamp none.
    for (float y = 0.5f; y < Height; ++y)
        for (float x = 0.5f; x < Width; ++x)
            if (pixel({x, y}).A >= 0.5f) canvas.FillCircle({x, y}, Rim, Palette::Chalk);
    canvas.Shade({{0, 0}, canvas.Size()}, [&](Vec2 at) {
        const Color color = pixel(at);
        return color.A > 0 ? color : Palette::Chalk.WithAlpha(0);
    });
    return canvas;
}

}  // namespace Art
