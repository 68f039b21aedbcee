#include "art/pickups/Pickups.h"

#include "art/kit/Model.h"
#include "art/kit/Primitives.h"
#include "art/weapons/Weapons.h"

namespace Art {
namespace {

constexpr float FloatHeight = 0.7f;  ///< m from the ground to the middle of what spins
constexpr float RingRadius = 0.6f;   ///< m
constexpr float Enlarged = 1.7f;     ///< times the size of the shapes, which are modelled as large as life

/// A flat band of light on the ground.
Mesh GroundRing(Color color) {
    const Paint glow(color, GlowingMaterial);
    return Lathe({{RingRadius, 0.012f}, {RingRadius * 0.8f, 0.02f}, {RingRadius * 0.78f, 0.012f}}, 24, glow) +
           Lathe({{0.1f, 0.008f}, {0, 0.01f}}, 12, glow);
}

Model ModelOf(const PickupArt& pickup) {
    Model model;
    model.Materials = {{.Name = PlainMaterial, .Roughness = 0.45f}, {.Name = GlowingMaterial, .Unlit = true}};
    const Data range = Data::Map{{"showTo", 90}, {"shadows", false}};
    model.AddNode({.Name = "Ring", .MeshIndex = model.AddMesh("Ring", GroundRing(pickup.Ring)), .Extras = range});
    model.AddNode({.Name = "Spin",
                   .Position = Up * FloatHeight,
                   .MeshIndex = model.AddMesh("Spin", pickup.Spin.Scaled(Vec3(Enlarged))),
                   .Extras = Data::Map{{"showTo", 90}}});
    return model;
}

}  // namespace

void MakePickups(const std::filesystem::path& folder) {
    for (const auto group : {Drops, Treasures}) {
        for (const PickupArt& pickup : group()) ModelOf(pickup).Write(folder / (pickup.Name + ".glb"));
    }
}

}  // namespace Art
