#pragma once

#include <filesystem>

#include "art/kit/Mesh.h"
#include "platform/core/Data.h"

namespace Art {

/// Everything that goes into one glTF file, in game space.
struct Model {
    /// In place of the index of a node or a mesh.
    static constexpr int None = -1;

    /// A material that a mesh names but the model does not list has these defaults.
    struct Material {
        enum class Alpha { Opaque, Cutout, Blend };

        std::string Name;
        Color Tint;
        std::string Picture;  ///< a PNG file, relative to the model
        Color Emissive = Black;
        float Metallic = 0;
        float Roughness = 0.9f;
        Alpha AlphaMode = Alpha::Opaque;
        bool DoubleSided = false;
        bool Unlit = false;
    };

    struct NamedMesh {
        std::string Name;
        Mesh Shape;
    };

    struct Node {
        std::string Name;
        int Parent = None;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale = One;
        int MeshIndex = None;  ///< nodes may share a mesh; one whose vertices are bound follows the joints
        Data Extras;
    };

    /// The keys of one node. A list is empty, or holds one key, or holds keys evenly spread over the clip.
    struct Track {
        int NodeIndex = None;
        std::vector<Vec3> Positions;
        std::vector<Quat> Rotations;
    };

    struct Animation {
        std::string Name;
        float Duration = 0;  ///< s
        std::vector<Track> Tracks;
        Data Extras;
    };

    std::vector<Material> Materials;
    std::vector<NamedMesh> Meshes;
    std::vector<Node> Nodes;
    std::vector<int> Joints;  ///< the nodes that bindings count through; meshes are bound as the nodes stand
    std::vector<Animation> Animations;

    /// Both give the new index. An empty mesh is not kept, and gives None.
    int AddMesh(std::string name, Mesh shape);
    int AddNode(Node node);

    /// Where a node stands in the model.
    Mat4 WorldMatrix(int node) const;

    /// The bytes of a .glb file.
    std::string ToGlb() const;
    void Write(const std::filesystem::path& file) const;
};

}  // namespace Art
