#include "art/weapons/Weapons.h"

namespace Art {
namespace {

Model ModelOf(const WeaponArt& weapon) {
    Model model;
    model.Materials = {{.Name = PlainMaterial, .Roughness = 0.55f}, {.Name = GlowingMaterial, .Unlit = true}};
    const Data range = Data::Map{{"showTo", 120}};
    model.AddNode({.Name = "Shape", .MeshIndex = model.AddMesh("Shape", weapon.Body), .Extras = range});
    if (weapon.Muzzle) model.AddNode({.Name = "Muzzle", .Position = *weapon.Muzzle});
    if (weapon.LeftFist) model.AddNode({.Name = "LeftHand", .Position = WristOf(*weapon.LeftFist, true).Position});
    if (!weapon.Barrels.IsEmpty()) {
        const Vec3 axis = Up * weapon.Muzzle->y;
        const int barrels = model.AddMesh("Barrels", weapon.Barrels.Moved(-axis));
        model.AddNode({.Name = "Barrels", .Position = axis, .MeshIndex = barrels, .Extras = range});
    }
    return model;
}

}  // namespace

Mesh Slab(const Outline& side, float thickness, const Paint& paint) {
    constexpr float Bevel = 0.005f;  // m
    Outline outline = side;
    const size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; ++i) area += Cross(Vec3(side[i], 0), Vec3(side[(i + 1) % count], 0)).z;
    if (area > 0) std::ranges::reverse(outline);

    const auto ring = [&](float x, float inset) {
        std::vector<Vec3> points;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 along = glm::normalize(outline[i] - outline[(i + count - 1) % count]) +
                               glm::normalize(outline[(i + 1) % count] - outline[i]);
            const Vec2 point = outline[i] + glm::normalize(Vec2(along.y, -along.x)) * inset;
            points.emplace_back(x, point.y, point.x);
        }
        return points;
    };
    const float half = thickness / 2, bevel = std::min(Bevel, half * 0.9f);
    return Loft({ring(-half, bevel), ring(bevel - half, 0), ring(half - bevel, 0), ring(half, bevel)}, paint,
                {.CapStart = true, .CapEnd = true});
}

Mesh Tube(float height, const Outline& profile, const Paint& paint) {
    return Lathe(profile, 10, paint).Smoothed(40).Turned(90, 0, 0).Moved(Up * height);
}

void MakeWeapons(const std::filesystem::path& folder) {
    for (const auto group : {Guns, MeleeWeapons, Ammunition}) {
        for (const WeaponArt& weapon : group()) {
            ModelOf(weapon).Write(folder / (weapon.Name + ".glb"));
            Icon((weapon.Body + weapon.Barrels).Placed({Zero, FromEuler(weapon.IconTurn)}))
                .Write(folder / (weapon.Name + "Icon.png"));
        }
    }
}

}  // namespace Art
