#include "art/city/ground/Sea.h"

#include "art/city/pictures/Materials.h"

namespace Art::City {

namespace {

constexpr Color OpenWater = Color::Hex(0x2fa6cf), Deep = Color::Hex(0x2682c4);
constexpr Color Bed = Color::Hex(0x2a8cc0);
constexpr float Clearness = 0.45f;  ///< how much of what lies under the surface shows from close by, looking down
constexpr float GridStep = 25;      ///< m

/// Close together round the island, and then out beyond any far clip.
std::vector<float> GridLines() {
    std::vector<float> lines{-1300, -900, -650};
    for (float line = -500; line <= 500; line += GridStep) lines.push_back(line);
    lines.insert(lines.end(), {650, 900, 1300});
    return lines;
}

Color WaterColor(float offshore) {
    return Lerp(Lerp(Shallows, OpenWater, offshore / 32), Deep, InverseLerp(25, 85, offshore));
}

/// There is none under the island, where it would only be drawn over.
Mesh Surface(const Polygon& waterline) {
    const std::vector<float> lines = GridLines();
    std::vector<std::vector<float>> offshore;
    for (const float x : lines) {
        offshore.emplace_back();
        for (const float z : lines) offshore.back().push_back(-Depth(waterline, {x, z}));
    }
    Mesh surface;
    for (size_t x = 1; x < lines.size(); ++x) {
        for (size_t z = 1; z < lines.size(); ++z) {
            const auto corner = [&](size_t i, size_t j) {
                return Vertex{{lines[i], WaterLevel, lines[j]},
                              Up,
                              WaterColor(offshore[i][j]).WithAlpha(1 - Clearness),
                              Vec2(lines[i], lines[j]) / GridStep};
            };
            const float wettest =
                std::max({offshore[x - 1][z - 1], offshore[x - 1][z], offshore[x][z], offshore[x][z - 1]});
            if (wettest < -GridStep / 2) continue;
            surface.AddFace(std::array{corner(x - 1, z - 1), corner(x - 1, z), corner(x, z), corner(x, z - 1)},
                            WaterMaterial);
        }
    }
    return surface;
}

void AddSurf(Works& works, const Polygon& waterline) {
    constexpr float Height = WaterLevel + 0.04f;
    const Polygon in = Inset(waterline, 0.5f), out = Inset(waterline, -3.5f);
    for (size_t i = 0; i < waterline.size(); ++i) {
        const Edge shore = EdgeOf(in, i), open = EdgeOf(out, i);
        const Color foam = White.WithAlpha(0.9f), clear = White.WithAlpha(0);
        Mesh surf;
        surf.AddFace(std::array{Vertex{At(open.From, Height), Up, clear}, Vertex{At(shore.From, Height), Up, foam},
                                Vertex{At(shore.To, Height), Up, foam}, Vertex{At(open.To, Height), Up, clear}},
                     ShadeMaterial);
        works.Draw(surf, Level::Marking);
    }
}

/// Seen through the water from close by, which gives the sea its colour under the surface. Rays lose precision on
/// large triangles.
Mesh Seabed(const Polygon& waterline) {
    constexpr float Tile = 50;
    Mesh bed;
    for (const float x : Spread(1000, Tile)) {
        for (const float z : Spread(1000, Tile)) {
            const Vec2 center = Vec2(x, z) - 500.f;
            if (Depth(waterline, center) < Tile) bed += Floor(Rectangle(center, Vec2(Tile)), SeabedLevel, {Bed});
        }
    }
    return bed;
}

}  // namespace

void BuildSea(Works& works, const Polygon& waterline) {
    works.Draw(Surface(waterline), Level::Ground);
    AddSurf(works, waterline);
    const Mesh bed = Seabed(waterline);
    works.Terrain += bed;
    // Only near by does the water let it show.
    works.Draw(bed, Level::Decal);
}

}  // namespace Art::City
