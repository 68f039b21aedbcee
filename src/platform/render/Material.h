#pragma once

#include "platform/content/Model.h"
#include "platform/render/Texture.h"

namespace Platform {

/// What a surface looks like. A change shows on everything that shares the material.
struct Material {
    static constexpr std::array Endings{".material.json"};

    enum class Lighting { Lit, Unlit, Water };
    enum class Blending {
        Opaque,  ///< but blended for as long as its tint's alpha is below 1
        Cutout,
        Blend,
        Additive,
    };

    std::string Name;
    Lighting Shading = Lighting::Lit;
    Blending Blend = Blending::Opaque;
    Color Tint;  ///< multiplies the vertex colours and the picture
    Asset<Texture> Picture;
    Vec2 PictureScale{1, 1};
    Vec2 PictureOffset;
    Vec2 PictureScroll;  ///< added to the offset in each second of game time
    Color Emissive = Black;
    float Metallic = 0;   ///< how far the sky's reflection takes the place of the colour
    float Roughness = 1;  ///< below about 0.7 the sky and the sun begin to show in it
    float Rim = 0;        ///< light along the outline; skinned meshes have some anyway
    float Cutoff = 0.5f;  ///< the alpha below which a cutout has holes
    bool DoubleSided = false;
    int Order = 0;  ///< among see-through things, a higher one is drawn over a lower one whatever their distance

    static void Describe(Fields<Material>& fields);
    static std::shared_ptr<Material> Load(const AssetFile& file);
};

/// A model's materials. One named N is the content file N.material.json, if there is one.
struct ModelMaterials {
    static constexpr std::array Endings = Model::Endings;

    std::vector<Asset<Material>> Materials;

    static std::shared_ptr<ModelMaterials> Load(const AssetFile& file);

    /// Plain white for a section that names none.
    static Asset<Material> Of(const Mesh& mesh, const Mesh::Section& section);
};

}  // namespace Platform
