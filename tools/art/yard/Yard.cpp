#include "art/yard/Yard.h"

#include "art/kit/Model.h"
#include "art/kit/Palette.h"
#include "art/kit/Primitives.h"

namespace Art {
namespace {

constexpr float Reach = 500, Tile = 20;
constexpr float PavedReach = 160;
constexpr float RowStart = 110;  ///< the z at which the obstacles begin
constexpr Rect Pool{{120, -20}, {20, 40}};
constexpr float PoolDepth = 3;

struct Slope {
    float Degrees, X, Run;
    Color Tint;
};
constexpr float SlopeWidth = 12, PlateauLength = 10;
constexpr Slope Slopes[]{{10, -60, 30, Palette::Mint}, {20, -40, 15, Palette::Gold}, {30, -20, 10, Palette::Coral}};

Mesh Flat(const Rect& plan, float y, Color tint) {
    const Vec2 low = plan.Position, high = plan.Max();
    return Quad({low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}, tint);
}

/// A solid with the given outline in (z, y), from one x to another.
Mesh Prism(const Outline& side, float left, float right, Color tint) {
    std::vector<std::vector<Vec3>> rings(2);
    for (const Vec2& point : side) {
        rings[0].emplace_back(left, point.y, point.x);
        rings[1].emplace_back(right, point.y, point.x);
    }
    return Loft(rings, tint, {.CapStart = true, .CapEnd = true});
}

Mesh Tiles() {
    Mesh tiles;
    for (float x = -Reach; x < Reach; x += Tile) {
        for (float z = -Reach; z < Reach; z += Tile) {
            const Rect plan{{x, z}, {Tile, Tile}};
            const Vec2 middle = glm::abs(plan.Center());
            const Color tint = std::max(middle.x, middle.y) < PavedReach ? Palette::Concrete : Palette::Grass;
            const bool dark = RoundToInt((x + z) / Tile) % 2 != 0;
            if (!Pool.Contains(plan.Center())) tiles += Flat(plan, 0, Shaded(tint, dark ? 0.9f : 1));
        }
    }
    return tiles;
}

Mesh Basin() {
    const Vec2 low = Pool.Position, high = Pool.Max();
    const float shelf = Pool.Center().x, floor = -PoolDepth;
    const Color wall = Palette::Chalk;
    const std::vector<Vec3> south{{low.x, 0, low.y}, {shelf, floor, low.y}, {high.x, floor, low.y}, {high.x, 0, low.y}};
    return Quad({low.x, 0, low.y}, {low.x, 0, high.y}, {shelf, floor, high.y}, {shelf, floor, low.y}, Palette::Sand) +
           Flat(Rect::Between({shelf, low.y}, high), floor, Palette::Sand) +
           Quad({high.x, floor, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, {high.x, floor, low.y}, wall) +
           Polygon(south, wall) + Polygon(south, wall).InsideOut().Moved({0, 0, Pool.Size.y});
}

Mesh Ground() {
    Mesh ground =
        Tiles() + Basin() + Extrude({{0, RowStart}, {0, 150}, {20, 150}, {20, RowStart}}, 0, 0.15f, Palette::Cream);
    for (const auto& [degrees, x, run, tint] : Slopes) {
        const float top = run * std::tan(Radians(degrees)), end = RowStart + run + PlateauLength;
        ground += Prism({{RowStart, 0}, {RowStart + run, top}, {end, top}, {end, 0}}, x - SlopeWidth / 2,
                        x + SlopeWidth / 2, tint);
    }
    return ground;
}

Mesh Crate() {
    Mesh frame;
    for (const float x : {-0.45f, 0.45f}) {
        for (const float y : {-0.45f, 0.45f}) frame += Box({x, y, 0}, {0.1f, 0.1f, 1}, Palette::Leather);
    }
    return Box(Zero, Vec3(0.94f), Palette::Wood) + frame + frame.Turned(90, 0, 0) + frame.Turned(0, 90, 0);
}

Mesh Car() {
    return BevelledBox({0, 0.6f, 0}, {1.8f, 0.6f, 4.3f}, 0.12f, Palette::Teal) +
           Prism({{-1.4f, 0.9f}, {-1.1f, 1.36f}, {0.3f, 1.36f}, {0.9f, 0.9f}}, -0.73f, 0.73f, Palette::Glass) +
           BevelledBox({0, 1.37f, -0.4f}, {1.5f, 0.06f, 1.5f}, 0.02f, Palette::Teal) +
           Mirror(Box({0.58f, 0.68f, 2.14f}, {0.34f, 0.14f, 0.04f}, Palette::Chalk) +
                  Box({0.58f, 0.68f, -2.14f}, {0.34f, 0.12f, 0.04f}, Palette::Red));
}

Mesh Tyre() {
    return Rod({-0.13f, 0, 0}, {0.13f, 0, 0}, 0.35f, 0.35f, 16, Palette::Charcoal) +
           Rod({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.2f, 0.2f, 6, Palette::Steel);
}

}  // namespace

void MakeYard(const std::filesystem::path& folder) {
    const std::pair<const char*, Mesh> pieces[]{{"Ground", Ground()},
                                                {"Water", Flat({-Pool.Size / 2.f, Pool.Size}, 0, Palette::Glass)},
                                                {"Block", Box({0, 0.5f, 0}, One, White)},
                                                {"Crate", Crate()},
                                                {"Car", Car()},
                                                {"Tyre", Tyre()}};
    Model model;
    for (const auto& [name, mesh] : pieces) model.AddNode({.Name = name, .MeshIndex = model.AddMesh(name, mesh)});
    model.Write(folder / "YardProps.glb");
}

}  // namespace Art
