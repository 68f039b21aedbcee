/*
 * Keeps one list that pairs each pictured material with the function that draws it, and serves
 * both outputs from it. Materials() turns the list into model materials that refer to picture
 * files, and WritePictures() draws and writes those files. Both take the path from
 * Picture::File(), so the references and the files agree.
 */
#include "art/city/pictures/Materials.h"

#include "art/city/pictures/Facades.h"
#include "art/city/pictures/Patterns.h"
#include "art/city/pictures/Signs.h"

namespace Art::City {

namespace {

using Alpha = Model::Material::Alpha;

struct Picture {
    const char* Material;
    // Called only by WritePictures, so listing the materials draws nothing.
    std::function<Canvas()> Draw;
    Alpha Mode = Alpha::Opaque;
    float Roughness = 0.9f;
    // Materials() makes such a material double-sided as well.
    bool Unlit = false;

    std::string File() const { return fmt::format("pictures/{}.png", Material); }
};

std::vector<Picture> Pictures() {
    using namespace Finishes;
    // Finishes with the same material name share one entry: "Grain" is listed through Tarmac and
    // serves Dunes and Gravel too.
    std::vector<Picture> pictures = {
        {Tarmac.Material, GrainPattern},
        {Lawn.Material, TurfPattern},
        {Paving.Material, FlagstonePattern},
        {Slabs.Material, SlabPattern},
        {RoofDeck.Material, RoofDeckPattern},
        {Flowers.Material, FlowerPattern},
        {Hedge.Material, LeafPattern},
        {ContainerMaterial, ContainerPattern},
        {RoofTiles.Material, RoofTilePattern},
        {Ribbed.Material, RibPattern},
        {SidewalkMaterial, SidewalkPattern},
        {PicketMaterial, PicketPattern, Alpha::Cutout},
        {RailingMaterial, RailingPattern, Alpha::Cutout},
        {WireMaterial, WirePattern, Alpha::Cutout},
        {SignMaterial, SignPicture},
        {FountainWaterMaterial, StreakPattern, Alpha::Blend, 0.9f, true},
    };
    for (const auto& kind : std::array<std::span<const Facade>, 3>{Facades::Street, Facades::Cottages, Facades::Towers})
        for (const Facade& facade : kind) {
            // The reference stays valid after the loop, because it leads to an entry of a constant
            // table and not to a local copy.
            pictures.push_back({facade.Name, [&] { return FacadePicture(facade); }});
            // Curtain walls get a smoother surface than the default 0.9.
            if (facade.Style == Windows::Curtain) pictures.back().Roughness = 0.4f;
        }
    for (const FrontRow& row : Fronts::Rows) pictures.push_back({row.Name, [&] { return FrontPicture(row); }});
    return pictures;
}

}  // namespace

std::vector<Model::Material> Materials() {
    // These three have no picture and so are missing from Pictures().
    std::vector<Model::Material> materials = {
        {.Name = WaterMaterial, .Roughness = 0.2f},
        {.Name = ShadeMaterial, .AlphaMode = Alpha::Blend, .Unlit = true},
        {.Name = GlowMaterial, .Unlit = true},
    };
    for (const Picture& picture : Pictures())
        materials.push_back({.Name = picture.Material,
                             .Picture = picture.File(),
                             .Roughness = picture.Roughness,
                             .AlphaMode = picture.Mode,
                             .DoubleSided = picture.Unlit,
                             .Unlit = picture.Unlit});
    return materials;
}

void WritePictures(const std::filesystem::path& folder) {
    for (const Picture& picture : Pictures()) picture.Draw().Write(folder / picture.File());
}

}  // namespace Art::City
