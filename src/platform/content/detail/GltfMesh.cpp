/*
 * Joins the triangle primitives of one glTF mesh into a single Mesh with shared vertex lists.
 * ReadMesh runs a new PrimitiveReader for each, which appends vertices, then attributes, then
 * triangles. Optional lists stay empty or are padded to the length of Positions, and indices are
 * shifted to where the primitive's vertices begin.
 */
#include "platform/content/detail/GltfMesh.h"

#include <numeric>

namespace Platform::Gltf {
namespace {

glm::u8vec4 ToBytes(Vec4 numbers) {
    // Adding a half makes the truncation round: 127.6 becomes 128. The clamp comes first, so 255
    // gives 255.5 and still fits a byte.
    return glm::u8vec4(glm::clamp(numbers, 0.f, 255.f) + 0.5f);
}

Vec4 Balanced(Vec4 weights) {
    weights = glm::max(weights, 0.f);
    const float sum = Dot(weights, Vec4(1));
    // Weights are scaled to a sum of 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If nothing
    // is left, the first joint takes all, which also avoids dividing by zero.
    return sum > 0 ? weights / sum : Vec4(1, 0, 0, 0);
}

class PrimitiveReader {
public:
    // firstVertex is taken from the mesh as it stands, so a reader must be made after the previous
    // primitive has been read.
    PrimitiveReader(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh)
        : file(file), primitive(primitive), mesh(mesh), firstVertex(mesh.Positions.size()) {}

    void Read() {
        if (!primitive.attributes.contains("POSITION")) throw Error("a primitive has no positions");
        // Positions go first: VertexCount, the padding and the index check all depend on them.
        for (Vec4 position : ReadVectors(file, primitive.attributes.at("POSITION"))) {
            mesh.Extent.Include(mesh.Positions.emplace_back(Mirrored(position)));
        }
        ReadAttribute("NORMAL", mesh.Normals, Up, [](Vec4 normal) { return Mirrored(normal); });
        ReadAttribute("TEXCOORD_0", mesh.Uvs, Vec2(), [](Vec4 uv) { return Vec2(uv); });
        ReadAttribute("COLOR_0", mesh.Colors, glm::u8vec4(255),
                      [](Vec4 light) { return ToBytes(Color::FromLinear(light).ToVec4() * 255.f); });
        ReadAttribute("JOINTS_0", mesh.Joints, glm::u8vec4(0), ToBytes);
        ReadAttribute("WEIGHTS_0", mesh.Weights, Vec4(1, 0, 0, 0), Balanced);
        ReadTriangles();
    }

private:
    size_t VertexCount() const { return mesh.Positions.size() - firstVertex; }

    /// What only some of a mesh's primitives have is filled in for the others.
    template <class Value, class Convert>
    void ReadAttribute(const char* name, std::vector<Value>& values, Value absent, Convert convert) {
        if (primitive.attributes.contains(name)) {
            const std::vector<Vec4> read = ReadVectors(file, primitive.attributes.at(name));
            if (read.size() != VertexCount()) throw Error("{} and POSITION differ in length", name);
            // Pads for earlier primitives that lacked this attribute. After 4 vertices without
            // normals, a primitive with 3 gives 4 defaults and 3 of its own.
            values.resize(firstVertex, absent);
            std::ranges::transform(read, std::back_inserter(values), convert);
        }
        // The opposite case: an earlier primitive had the attribute and this one does not. If none
        // had it so far, the list stays empty.
        if (!values.empty()) values.resize(mesh.Positions.size(), absent);
    }

    void ReadTriangles() {
        std::vector<std::uint32_t> indices(VertexCount());
        // Without an index list, the vertices form triangles in the order they are stored.
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = ReadIndices(file, primitive.indices);
        if (indices.size() % 3 != 0) throw Error("a primitive's indices make no whole triangles");
        // Indices still count from the primitive's own first vertex here. The list is not empty,
        // as max requires, because accessors without elements are refused.
        if (std::ranges::max(indices) >= VertexCount()) throw Error("an index names no vertex");
        // Called only for its range check; -1 stands for no material.
        if (primitive.material != -1) At(file.materials, primitive.material, "material");

        // Must come before the loop, while the size is still the section's first index.
        mesh.Sections.push_back({static_cast<std::uint32_t>(mesh.Indices.size()),
                                 static_cast<std::uint32_t>(indices.size()), primitive.material});
        // With firstVertex 4, the corners 0, 1, 2 are stored as 4, 6, 5.
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Mirroring turns a face over, so its corners are taken backwards.
            for (size_t corner : {i, i + 2, i + 1}) mesh.Indices.push_back(firstVertex + indices[corner]);
        }
    }

    const tinygltf::Model& file;
    const tinygltf::Primitive& primitive;
    Mesh& mesh;
    size_t firstVertex;
};

}  // namespace

Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Mesh mesh{.Name = source.name};
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES) PrimitiveReader(file, primitive, mesh).Read();
    }
    // Each list is empty or as long as Positions, so unequal sizes mean that just one of them is
    // there.
    if (mesh.Joints.size() != mesh.Weights.size()) throw Error("{} has joints or weights, but not both", mesh.Name);
    // Grown as they were read, they would keep up to twice the room that they need for as long as the model is loaded.
    mesh.Positions.shrink_to_fit();
    mesh.Normals.shrink_to_fit();
    mesh.Uvs.shrink_to_fit();
    mesh.Colors.shrink_to_fit();
    mesh.Joints.shrink_to_fit();
    mesh.Weights.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    return mesh;
}

}  // namespace Platform::Gltf
