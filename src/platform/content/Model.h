#pragma once

#include <optional>

#include "platform/content/Content.h"

// glTF models as the services need them: in memory, and already in the game's left-handed space.
namespace Platform {

/// Triangles that share their vertices; "Model#MeshName" in content. Seen from its front, a triangle runs clockwise,
/// so that Cross(b - a, c - a) points out of it.
struct Mesh {
    static constexpr std::array Endings{".glb", ".gltf"};

    /// A run of indices that is drawn with one material.
    struct Section {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        int Material = -1;  ///< in the model's list
    };

    std::string Name;
    std::string ModelName;
    std::vector<Vec3> Positions;
    // Each of these is empty, or as long as Positions.
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<glm::u8vec4> Colors;  ///< sRGB, so that dark shades keep their precision
    std::vector<glm::u8vec4> Joints;
    std::vector<Vec4> Weights;
    std::vector<std::uint32_t> Indices;
    std::vector<Section> Sections;
    Bounds Extent;

    static std::shared_ptr<Mesh> Load(const AssetFile& file);
};

struct Model {
    static constexpr std::array Endings = Mesh::Endings;

    struct Node {
        std::string Name;
        std::string Path;  ///< "metarig/hips/spine"
        int Parent = -1;   ///< parents come before their children
        Pose Local;
        Vec3 Scale = One;
        int Mesh = -1;
        int Skin = -1;
        Data Extras;
    };

    struct Skin {
        std::vector<int> Joints;  ///< nodes
        std::vector<Mat4> InverseBinds;
    };

    struct Material {
        enum class Alpha { Opaque, Mask, Blend };

        std::string Name;
        Color BaseColor;
        std::string Texture;  ///< the name of a picture; empty for none
        Color Emissive = Black;
        float Metallic = 0;
        float Roughness = 1;
        Alpha AlphaMode = Alpha::Opaque;
        float AlphaCutoff = 0.5f;
        bool DoubleSided = false;
        bool Unlit = false;
    };

    /// Linear keys for one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        int Node = 0;
        Property Target = Property::Position;
        std::vector<float> Times;  ///< s, rising
        std::vector<Vec4> Values;  ///< x, y, z and, for a rotation, w
    };

    struct Animation {
        std::string Name;
        std::vector<Channel> Channels;
        Data Extras;
    };

    std::vector<Node> Nodes;
    std::vector<std::shared_ptr<Mesh>> Meshes;
    std::vector<Skin> Skins;
    std::vector<Material> Materials;
    std::vector<Animation> Animations;

    /// Every index in the result is in range; a damaged file is an error.
    static std::shared_ptr<Model> Load(const AssetFile& file);
};

}  // namespace Platform
