/*
 * Builds the scenery of a gallery from simple shapes and writes it out as one picture and two
 * models. The courtyard's sign material names the picture by its bare file name, so MakeGallery
 * has to write both under matching names into the same folder. Card makes the flat rectangle that
 * serves as sea, sign and exhibit.
 */
#include "art/gallery/Gallery.h"

#include "art/kit/Canvas.h"
#include "art/kit/Model.h"
#include "art/kit/Palette.h"

namespace Art {
namespace {

using namespace Palette;

constexpr const char* SignMaterial = "GallerySign";

/// Lettering and an arrow to the right, which give away any mirroring.
Canvas SignPicture() {
    Canvas canvas(512, 128, Navy);
    canvas.FillText({{24, 36}, {360, 56}}, U"UPDRAFT", Font::Slanted, Chalk);
    canvas.FillPolygon({{404, 48}, {444, 48}, {444, 24}, {496, 64}, {444, 104}, {444, 80}, {404, 80}}, Flame);
    return canvas;
}

/// Upright, and seen from -z.
Mesh Card(Vec2 size, const Paint& paint) {
    const Vec2 half = size / 2.f;
    return Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, paint);
}

Mesh Column() {
    return BevelledBox({0, 0.2f, 0}, {1.1f, 0.4f, 1.1f}, 0.05f, Concrete) +
           Lathe({{0.4f, 0.4f}, {0.33f, 4.6f}}, 12, Cream).Smoothed() +
           BevelledBox({0, 4.75f, 0}, {1, 0.3f, 1}, 0.05f, Coral);
}

Model Courtyard() {
    Model model{.Materials = {{.Name = SignMaterial, .Picture = "GallerySign.png"}}};
    const Mesh sea = Card({4000, 4000}, {Color::Hex(0x2f9fd0), "Sea"}).Turned(90, 0, 0).Moved(Down * 0.8f);
    const Mesh floor = BevelledBox({0, -1, 0}, {28, 2, 26}, 0.15f, Sand) + Box({0, -1.2f, 100}, {5, 2, 180}, Wood);
    // The box reaches down to 6 - 1.1 = 4.9 m, the top of the first two columns. Its front lies at
    // z = 10.7, and the card hangs 2 cm before it so that the two surfaces do not fight. The card
    // is 4 to 1, like the picture.
    const Mesh sign = BevelledBox({0, 6, 11}, {9.4f, 2.2f, 0.6f}, 0.1f, Coral) +
                      Card({7.2f, 1.8f}, {White, SignMaterial}).Moved({0, 6, 10.68f});
    model.AddNode(
        {.Name = "Ground", .MeshIndex = model.AddMesh("Ground", sea + floor), .Extras = Data::Map{{"shadows", false}}});
    model.AddNode({.Name = "Sign", .MeshIndex = model.AddMesh("Sign", sign)});

    constexpr float ColumnDetail = 60;  // m
    const int near = model.AddMesh("Column", Column());
    // The plain box is as tall as the detailed column, 4.9 m, so that the exchange at 60 m shows
    // little.
    const int far = model.AddMesh("FarColumn", Box({0, 2.45f, 0}, {0.7f, 4.9f, 0.7f}, Cream));
    for (float z = 11; z < 190; z += 16) {
        for (float x : {-3.6f, 3.6f}) {
            // The first pair stands on the sand, whose top is at 0. The other 11 pairs, up to z =
            // 187, move in to 1.8 m to fit on the wood, which is 5 m wide with its top at -0.2.
            const Vec3 foot(z > 11 ? x / 2 : x, z > 11 ? -0.2f : 0, z);
            model.AddNode({.Position = foot, .MeshIndex = near, .Extras = Data::Map{{"showTo", ColumnDetail}}});
            model.AddNode({.Position = foot, .MeshIndex = far, .Extras = Data::Map{{"showFrom", ColumnDetail}}});
        }
    }
    return model;
}

/// White, a metre across, and centred on their origins.
Model Exhibits() {
    Model model;
    const auto add = [&](const char* name, Mesh shape) {
        model.AddNode({.Name = name, .MeshIndex = model.AddMesh(name, std::move(shape))});
    };
    add("Ball", Ellipsoid(Zero, Vec3(0.5f), 24, 16, White).Smoothed());
    add("Cube", BevelledBox(Zero, One, 0.04f, White));
    add("Card", Card({1, 1}, {White, "Exhibit"}));
    return model;
}

}  // namespace

void MakeGallery(const std::filesystem::path& folder) {
    SignPicture().Write(folder / "GallerySign.png");
    Courtyard().Write(folder / "Courtyard.glb");
    Exhibits().Write(folder / "Exhibits.glb");
}

}  // namespace Art
