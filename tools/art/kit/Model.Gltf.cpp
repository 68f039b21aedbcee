/*
 * Turns a model in game space into the bytes of a binary glTF file. Meshes are welded into indexed
 * vertices, mirrored in x and split into one accessor for each attribute; nodes, skin and
 * animations follow and refer to each other by index. Accessor data first gathers in separate byte
 * lists, one for each buffer view, and these are joined into a single buffer at the end. The
 * output keeps the model's order of meshes, nodes and joints, so the model's own indices can be
 * written unchanged.
 */
#include <tiny_gltf.h>

#include <sstream>

#include "art/kit/Model.h"
#include "platform/core/Error.h"

namespace Art {
namespace {

constexpr const char* UnlitExtension = "KHR_materials_unlit";

// glTF is right-handed, so everything is mirrored in x on its way out.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
Vec4 Mirrored(Quat q) {
    // A mirror in x keeps the x part of the axis and turns the others round: a quarter turn about
    // y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). The order x, y, z, w is the one glTF
    // wants.
    return glm::normalize(Vec4(q.x, -q.y, -q.z, q.w));
}
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = ToMatrix({}, {-1, 1, 1});
    // The mirror is its own inverse, so it stands on both sides: one brings the input back to game
    // space, the other mirrors the result.
    return mirror * matrix * mirror;
}

template <int N>
std::vector<double> Numbers(Vec<N> v) {
    // Two pointers cannot be read as a list of doubles, so the braces pick the range constructor,
    // which widens N floats that lie side by side.
    return {&v.x, &v.x + N};
}

tinygltf::Value ToValue(const Data& data) {
    if (data.IsBool()) return tinygltf::Value(data.AsBool());
    // Asked before IsNumber, so that a whole number is written as an integer.
    if (data.IsInteger()) return tinygltf::Value(static_cast<int>(data.AsInteger()));
    if (data.IsNumber()) return tinygltf::Value(data.AsNumber());
    if (data.IsText()) return tinygltf::Value(data.AsText());
    if (data.IsList()) {
        tinygltf::Value::Array list;
        for (const Data& element : data.AsList()) list.push_back(ToValue(element));
        return tinygltf::Value(std::move(list));
    }
    if (!data.IsMap()) return {};
    tinygltf::Value::Object map;
    for (const auto& [key, value] : data.AsMap()) map[key] = ToValue(value);
    return tinygltf::Value(std::move(map));
}

// The first corner speaks for the whole mesh, so a mesh must be bound throughout or not at all. It
// must have a corner: Model::AddMesh turns away meshes without surfaces.
bool IsBound(const Mesh& mesh) {
    return mesh.Surfaces.front().Corners.front().Skin.Weights != Vec4(0);
}

struct Welded {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

Welded Weld(const std::vector<Vertex>& corners, bool keepUvs) {
    // A step of 1/1024 hides rounding noise: 0.70711 and 0.70712 both become 724.
    constexpr float NormalSteps = 1024;
    // Position 3, normal 3, tint 4, picture coordinates 2, joints 1 (four bytes) and weights 4
    // make 17 units of four bytes. A new field in Vertex must keep the bytes free of gaps.
    static_assert(sizeof(Vertex) == 17 * 4, "vertices are compared by their bytes, so they may have no padding");
    Welded welded;
    std::unordered_map<std::string, std::uint32_t> known;
    // Reads corners in the order 0, 2, 1, then 3, 5, 4, and so on.
    for (size_t i = 0; i < corners.size(); ++i) {
        // Mirroring turns a face over, so each triangle's corners are taken backwards.
        Vertex corner = corners[i - i % 3 + (3 - i % 3) % 3];
        // The halves of a flat quad differ in the last bits of their normals. Adding zero drops the sign of -0.
        corner.Normal = glm::normalize(glm::round(corner.Normal * NormalSteps)) + Zero;
        // Here too -0 and 0 are equal as numbers but not as bytes. Positions are not rounded, so
        // only identical ones weld.
        corner.Position += Zero;
        // Coordinates that will not be written must not keep vertices apart.
        if (!keepUvs) corner.Uv = {};
        // Also catches a normal of length zero, since normalizing it above divides by zero.
        if (!IsFinite(corner.Position) || !IsFinite(corner.Normal)) throw Error("a vertex is not a number");
        const std::string bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        // The size before adding is the index the vertex will get; for known bytes the older index
        // stays.
        const auto [entry, isNew] = known.try_emplace(bytes, welded.Vertices.size());
        if (isNew) welded.Vertices.push_back(corner);
        welded.Indices.push_back(entry->second);
    }
    return welded;
}

// Builds one file from one model. It holds a reference, so the model must outlive it, and Write
// may run only once, as the output piles up in the members.
class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model(model) {}

    std::string Write() {
        out.asset.version = "2.0";
        out.asset.generator = "Updraft art";

        for (const auto& mesh : model.Meshes) AddMesh(mesh);
        AddNodes();
        if (!model.Joints.empty()) AddSkin();
        for (const auto& animation : model.Animations) AddAnimation(animation);
        // Must come after the last accessor, because a view can still grow until then and would
        // shift those behind it.
        JoinViews();

        std::ostringstream bytes;
        tinygltf::TinyGLTF library;
        // Pictures are only named by their file, so the library has none to write.
        library.SetImageWriter(nullptr, nullptr);
        if (!library.WriteGltfSceneToStream(&out, bytes, false, true)) throw Error("the model could not be encoded");
        return std::move(bytes).str();
    }

private:
    const Model& model;
    tinygltf::Model out;

    // Runs parallel to out.bufferViews: the same index means the same view.
    std::vector<std::vector<unsigned char>> viewBytes;

    /// Accessors with elements of one size share a view, which makes a large model much quicker to read.
    int ViewFor(int target, size_t elementSize) {
        // glTF allows a stride only for vertex attributes. Positions and normals, 12 bytes each,
        // share a view; indices of both widths share another, as do all data without a target.
        const size_t stride = target == TINYGLTF_TARGET_ARRAY_BUFFER ? elementSize : 0;
        const auto fits = [&](const tinygltf::BufferView& view) {
            return view.target == target && view.byteStride == stride;
        };
        const int index = std::ranges::find_if(out.bufferViews, fits) - out.bufferViews.begin();
        if (index == std::ssize(out.bufferViews)) {
            tinygltf::BufferView& view = out.bufferViews.emplace_back();
            view.target = target;
            view.byteStride = stride;
            viewBytes.emplace_back();
        }
        return index;
    }

    void JoinViews() {
        if (!viewBytes.empty()) out.buffers.resize(1);
        for (size_t i = 0; i < viewBytes.size(); ++i) {
            std::vector<unsigned char>& buffer = out.buffers[0].data;
            out.bufferViews[i].buffer = 0;
            // Each list was padded to a multiple of 4, so each view starts aligned.
            out.bufferViews[i].byteOffset = buffer.size();
            out.bufferViews[i].byteLength = viewBytes[i].size();
            buffer.insert(buffer.end(), viewBytes[i].begin(), viewBytes[i].end());
        }
    }

    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int componentType, int target = 0) {
        tinygltf::Accessor& accessor = out.accessors.emplace_back();
        accessor.bufferView = ViewFor(target, sizeof(Element));
        // Taken after ViewFor, which may add a list and move the others.
        std::vector<unsigned char>& view = viewBytes[accessor.bufferView];
        accessor.byteOffset = view.size();
        accessor.count = elements.size();
        accessor.type = type;
        accessor.componentType = componentType;

        const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
        view.insert(view.end(), bytes, bytes + elements.size() * sizeof(Element));
        // Three 16-bit indices take 6 bytes and are padded to 8, so the next accessor starts on a
        // multiple of 4. The count above leaves the padding out.
        view.resize((view.size() + 3) / 4 * 4);
        return out.accessors.size() - 1;
    }

    template <class Read>
    int AddAttribute(const Welded& welded, int type, Read read, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // What `read` returns sets the element size and with it the stride, so it must match
        // `type` and `componentType`.
        std::vector<decltype(read(Vertex()))> values;
        for (const Vertex& vertex : welded.Vertices) values.push_back(read(vertex));
        return AddAccessor(values, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddIndices(const Welded& welded) {
        constexpr int Scalar = TINYGLTF_TYPE_SCALAR, Target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // The index 65535 is reserved in glTF. 65534 vertices still get 16-bit indices, 65535 get
        // 32-bit ones.
        if (welded.Vertices.size() >= std::numeric_limits<std::uint16_t>::max())
            return AddAccessor(welded.Indices, Scalar, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, Target);
        const std::vector<std::uint16_t> narrow(welded.Indices.begin(), welded.Indices.end());
        return AddAccessor(narrow, Scalar, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, Target);
    }

    int AddPositions(const Welded& welded) {
        Bounds bounds;
        // glTF requires the bounds of positions, and of the values as written: x from 1 to 3
        // becomes -3 to -1.
        for (const Vertex& vertex : welded.Vertices) bounds.Include(Mirrored(vertex.Position));
        const int index =
            AddAttribute(welded, TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return Mirrored(v.Position); });
        out.accessors[index].minValues = Numbers(bounds.Min);
        out.accessors[index].maxValues = Numbers(bounds.Max);
        return index;
    }

    void AddMesh(const Model::NamedMesh& mesh) {
        tinygltf::Mesh& written = out.meshes.emplace_back();
        written.name = mesh.Name;
        for (const Mesh::Surface& surface : mesh.Shape.Surfaces)
            written.primitives.push_back(ToPrimitive(surface, IsBound(mesh.Shape)));
    }

    tinygltf::Primitive ToPrimitive(const Mesh::Surface& surface, bool bound) {
        constexpr int Two = TINYGLTF_TYPE_VEC2, Three = TINYGLTF_TYPE_VEC3, Four = TINYGLTF_TYPE_VEC4;
        // A content file may give any material a picture, except the plain one.
        const bool mapped = surface.Material != PlainMaterial;
        const Welded welded = Weld(surface.Corners, mapped);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialIndex(surface.Material);
        primitive.indices = AddIndices(welded);
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(welded);
        attributes["NORMAL"] = AddAttribute(welded, Three, [](const Vertex& v) { return Mirrored(v.Normal); });
        // glTF expects vertex colours in linear light.
        attributes["COLOR_0"] = AddAttribute(welded, Four, [](const Vertex& v) { return v.Tint.ToLinear(); });
        if (mapped) attributes["TEXCOORD_0"] = AddAttribute(welded, Two, [](const Vertex& v) { return v.Uv; });
        if (bound) {
            attributes["JOINTS_0"] = AddAttribute(
                welded, Four, [](const Vertex& v) { return v.Skin.Joints; }, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = AddAttribute(welded, Four, [](const Vertex& v) { return v.Skin.Weights; });
        }
        return primitive;
    }

    int MaterialIndex(const std::string& name) {
        const auto written = std::ranges::find(out.materials, name, &tinygltf::Material::name);
        if (written != out.materials.end()) return written - out.materials.begin();
        const auto listed = std::ranges::find(model.Materials, name, &Model::Material::Name);
        // Materials are written on first use, so a listed one that no mesh names stays out of the
        // file.
        AddMaterial(listed != model.Materials.end() ? *listed : Model::Material{name});
        return out.materials.size() - 1;
    }

    void AddMaterial(const Model::Material& material) {
        // In the order of Model::Material::Alpha, whose value is the index.
        constexpr const char* AlphaModes[] = {"OPAQUE", "MASK", "BLEND"};
        tinygltf::Material& written = out.materials.emplace_back();
        written.name = material.Name;
        written.pbrMetallicRoughness.baseColorFactor = Numbers(material.Tint.ToLinear());
        written.pbrMetallicRoughness.metallicFactor = material.Metallic;
        written.pbrMetallicRoughness.roughnessFactor = material.Roughness;
        written.emissiveFactor = Numbers(Vec3(material.Emissive.ToLinear()));
        written.alphaMode = AlphaModes[static_cast<int>(material.AlphaMode)];
        written.doubleSided = material.DoubleSided;
        if (!material.Picture.empty())
            written.pbrMetallicRoughness.baseColorTexture.index = TextureIndex(material.Picture);
        if (material.Unlit) {
            written.extensions[UnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned rather than appended, so the name appears once however many materials are
            // unlit.
            out.extensionsUsed = {UnlitExtension};
        }
    }

    // Images and textures are added in pairs, so one index serves both, and materials with the
    // same picture share it.
    int TextureIndex(const std::string& file) {
        const int index = std::ranges::find(out.images, file, &tinygltf::Image::uri) - out.images.begin();
        if (index == std::ssize(out.images)) {
            out.images.emplace_back().uri = file;
            out.textures.emplace_back().source = index;
        }
        return index;
    }

    void AddNodes() {
        out.defaultScene = 0;
        out.scenes.resize(1);
        // All nodes exist before the loop, so a child may come before its parent.
        out.nodes.resize(model.Nodes.size());
        for (int i = 0; i < std::ssize(model.Nodes); ++i) {
            const Model::Node& node = model.Nodes[i];
            tinygltf::Node& written = out.nodes[i];
            written.name = node.Name;
            if (node.Position != Zero) written.translation = Numbers(Mirrored(node.Position));
            if (node.Rotation != NoRotation) written.rotation = Numbers(Mirrored(node.Rotation));
            // Mirroring leaves a scale as it is, since the two flips cancel out.
            if (node.Scale != One) written.scale = Numbers(node.Scale);
            written.mesh = node.MeshIndex;
            if (node.MeshIndex != Model::None && IsBound(model.Meshes.at(node.MeshIndex).Shape)) written.skin = 0;
            written.extras = ToValue(node.Extras);
            (node.Parent == Model::None ? out.scenes[0].nodes : out.nodes.at(node.Parent).children).push_back(i);
        }
    }

    void AddSkin() {
        std::vector<Mat4> inverses;
        for (int joint : model.Joints) {
            // Mirroring the inverse gives the same matrix as inverting the mirrored one.
            Mat4& inverse = inverses.emplace_back(Mirrored(glm::inverse(model.WorldMatrix(joint))));
            // glTF wants exactly 1 here, and the inversion may miss it by a rounding error.
            inverse[3][3] = 1;
        }
        tinygltf::Skin& skin = out.skins.emplace_back();
        // Vertices name joints by their place in this list, and the matrices follow the same
        // order.
        skin.joints = model.Joints;
        skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }

    int AddTimes(size_t count, float duration) {
        std::vector<float> times(count);
        // Three keys over 2 s fall at 0, 1 and 2. A single key stays at 0 and never reaches the
        // division.
        for (size_t i = 1; i < count; ++i) times[i] = duration * (static_cast<float>(i) / (count - 1));
        const int index = AddAccessor(times, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT);
        out.accessors[index].minValues = {0};
        out.accessors[index].maxValues = {times.back()};
        return index;
    }

    void AddAnimation(const Model::Animation& animation) {
        tinygltf::Animation& written = out.animations.emplace_back();
        written.name = animation.Name;
        written.extras = ToValue(animation.Extras);
        // Tracks with equally many keys share their times. The map belongs to one clip, because
        // the times depend on its duration.
        std::map<size_t, int> timesByCount;
        const auto addChannel = [&](int node, const char* path, int type, const auto& keys) {
            // Without a channel the node keeps the place it has in the model; AddTimes also needs
            // at least one key.
            if (keys.empty()) return;
            std::vector<decltype(Mirrored(keys[0]))> values;
            for (const auto& key : keys) values.push_back(Mirrored(key));
            if (!timesByCount.contains(keys.size()))
                timesByCount[keys.size()] = AddTimes(keys.size(), animation.Duration);

            tinygltf::AnimationChannel& channel = written.channels.emplace_back();
            // The index of the sampler that is added below.
            channel.sampler = written.samplers.size();
            channel.target_node = node;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = written.samplers.emplace_back();
            sampler.input = timesByCount[keys.size()];
            sampler.output = AddAccessor(values, type, TINYGLTF_COMPONENT_TYPE_FLOAT);
        };
        for (const Model::Track& track : animation.Tracks) {
            addChannel(track.NodeIndex, "translation", TINYGLTF_TYPE_VEC3, track.Positions);
            addChannel(track.NodeIndex, "rotation", TINYGLTF_TYPE_VEC4, track.Rotations);
        }
    }
};

}  // namespace

std::string Model::ToGlb() const {
    return GltfWriter(*this).Write();
}

}  // namespace Art
