/*
 * Loads materials from their own files and from models. A model's list keeps the order of the
 * model's materials, because mesh sections refer to them by index. An entry is the content file of
 * the same name if there is one, and otherwise a conversion of the model's own description.
 */
#include "platform/render/Material.h"

namespace Platform {
namespace {

Material Convert(const Model::Material& source) {
    // Picked by the number of the source's AlphaMode, so the entries must follow the order of that
    // enum.
    constexpr Material::Blending Blendings[] = {Material::Blending::Opaque, Material::Blending::Cutout,
                                                Material::Blending::Blend};
    // An opaque source gets an alpha of 1, because an opaque material is blended while its tint's
    // alpha is lower: a stray 0.4 in the model would make it see-through.
    return {
        .Name = source.Name,
        .Shading = source.Unlit ? Material::Lighting::Unlit : Material::Lighting::Lit,
        .Blend = Blendings[static_cast<int>(source.AlphaMode)],
        .Tint = source.AlphaMode == Model::Material::Alpha::Opaque ? source.BaseColor.WithAlpha(1) : source.BaseColor,
        .Picture = source.Texture.empty() ? nullptr : Content::Load<Texture>(source.Texture),
        .Emissive = source.Emissive,
        .Metallic = source.Metallic,
        .Roughness = source.Roughness,
        .Cutoff = source.AlphaCutoff,
        .DoubleSided = source.DoubleSided,
    };
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("Shading", &Material::Shading);
    fields.Add("Blend", &Material::Blend);
    fields.Add("Tint", &Material::Tint);
    fields.Add("Picture", &Material::Picture);
    fields.Add("PictureScale", &Material::PictureScale);
    fields.Add("PictureOffset", &Material::PictureOffset);
    fields.Add("PictureScroll", &Material::PictureScroll);
    fields.Add("Emissive", &Material::Emissive);
    fields.Add("Metallic", &Material::Metallic);
    fields.Add("Roughness", &Material::Roughness);
    fields.Add("Rim", &Material::Rim);
    fields.Add("Cutoff", &Material::Cutoff);
    fields.Add("DoubleSided", &Material::DoubleSided);
    fields.Add("Order", &Material::Order);
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    // The name comes from the file's own, as Describe has no field for it.
    auto material = std::make_shared<Material>(Material{file.Name});
    Codec<Material>::Read(*material, file.ReadData(), {});
    return material;
}

std::shared_ptr<ModelMaterials> ModelMaterials::Load(const AssetFile& file) {
    auto loaded = std::make_shared<ModelMaterials>();
    for (const Model::Material& source : Content::Load<Model>(file.FullName())->Materials) {
        loaded->Materials.push_back(!source.Name.empty() && Content::Has<Material>(source.Name)
                                        ? Content::Load<Material>(source.Name)
                                        : Asset<Material>(std::make_shared<Material>(Convert(source))));
    }
    return loaded;
}

Asset<Material> ModelMaterials::Of(const Mesh& mesh, const Mesh::Section& section) {
    // Makes a new one at each call, so changing it affects no other section.
    if (section.Material < 0) return Asset<Material>(std::make_shared<Material>());
    // An index past the end of the list throws.
    return Content::Load<ModelMaterials>(mesh.ModelName)->Materials.at(section.Material);
}

}  // namespace Platform
