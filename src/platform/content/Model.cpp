/*
 * Reads a glTF file into a Model and mirrors it on the way, with x changing sign in positions,
 * rotations and matrices alike. ModelReader works in a fixed order: nodes are renumbered so that
 * parents come first, and skins and animations, which refer to nodes by the file's numbers, are
 * read afterwards through newIndices. Nodes are checked against their meshes and skins once those
 * are all read. Mesh::Load goes through the shared Model asset and returns one of its meshes.
 */
#include "platform/content/Model.h"

#include "platform/content/detail/GltfMesh.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

using Gltf::At;
using Gltf::Mirrored;

tinygltf::Model Parse(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    const std::string folder = file.Path.parent_path().string();
    tinygltf::TinyGLTF library;
    // Fills the extras_json_string fields that ReadExtras parses.
    library.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Pictures are assets of their own.
    library.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model parsed;
    std::string problem, warning;
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool read =
        file.Ending == ".glb"
            ? library.LoadBinaryFromMemory(&parsed, &problem, &warning, binary, bytes.size(), folder)
            : library.LoadASCIIFromString(&parsed, &problem, &warning, bytes.data(), bytes.size(), folder);
    if (!read) throw Error("not a glTF model ({})", Trim(problem));
    return parsed;
}

template <int N>
Vec<N> ToVector(const std::vector<double>& numbers, Vec<N> absent) {
    // An optional property that the file leaves out arrives as an empty list.
    if (numbers.empty()) return absent;
    if (numbers.size() != N) throw Error("{} numbers stand where {} belong", numbers.size(), N);
    Vec<N> vector;
    std::ranges::copy(numbers, &vector.x);
    // Checked after narrowing to float, so that a number such as 1e300, which is finite as a
    // double, is caught.
    if (!IsFinite(vector)) throw Error("a number is too large");
    return vector;
}

/// From and to x, y, z, w.
Vec4 MirroredRotation(Vec4 q) {
    // Mirroring x reverses turns about y and z and keeps those about x: a quarter turn about y,
    // (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). All zeros cannot be normalized and
    // counts as no turn.
    return LengthSquared(q) > 0 ? glm::normalize(Vec4(q.x, -q.y, -q.z, q.w)) : Vec4(0, 0, 0, 1);
}

Mat4 MirroredMatrix(const Mat4& matrix) {
    const Mat4 mirror = ToMatrix({}, Mirrored(One));
    // The mirror is its own inverse, so it stands on both sides: the right one takes a point back
    // to the file's space, the left one brings the result over. A move by (2, 3, 4) becomes (-2,
    // 3, 4).
    return mirror * matrix * mirror;
}

Data ReadExtras(const std::string& json) {
    return json.empty() ? Data() : Data::Parse(json);
}

void ReadPose(const tinygltf::Node& source, Model::Node& node) {
    if (source.matrix.size() == 16) {
        Mat4 matrix;
        std::ranges::copy(source.matrix, &matrix[0].x);
        // The matrix itself is replaced too, since its fourth column gives the position below.
        const Mat3 axes(matrix = MirroredMatrix(matrix));
        node.Local = {Vec3(matrix[3]), LookRotation(axes[2], axes[1])};
        // Lengths lose their sign, so a matrix that flips space gets it back on x: a diagonal of
        // 2, 3, -4 becomes a half turn about y with the scale (-2, 3, 4).
        node.Scale = {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
    } else {
        const Vec4 q = MirroredRotation(ToVector(source.rotation, Vec4(0, 0, 0, 1)));
        node.Local = {Mirrored(ToVector(source.translation, Zero)), Quat(q.w, q.x, q.y, q.z)};
        // Scale runs along the node's own axes, where mirroring x changes nothing.
        node.Scale = ToVector(source.scale, One);
    }
}

// Good for one Read, which moves the model out. The asset file is held by reference and must
// outlive the reader.
class ModelReader {
public:
    explicit ModelReader(const AssetFile& asset) : asset(asset), file(Parse(asset)) {}

    Model Read() {
        for (const tinygltf::Material& material : file.materials) ReadMaterial(material);
        for (const tinygltf::Mesh& mesh : file.meshes) {
            model.Meshes.push_back(std::make_shared<Mesh>(Gltf::ReadMesh(file, mesh)));
            model.Meshes.back()->ModelName = asset.FullName();
        }
        ReadNodes();
        CheckScenes();
        for (const tinygltf::Skin& skin : file.skins) ReadSkin(skin);
        for (const Model::Node& node : model.Nodes) CheckMeshAndSkin(node);
        for (const tinygltf::Animation& animation : file.animations) ReadAnimation(animation);
        return std::move(model);
    }

private:
    void ReadMaterial(const tinygltf::Material& source) {
        using Alpha = Model::Material::Alpha;
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        // The color factors of glTF are linear, hence FromLinear. A texture index of -1 means that
        // there is none.
        model.Materials.push_back({
            .Name = source.name,
            .BaseColor = Color::FromLinear(ToVector(surface.baseColorFactor, Vec4(1))),
            .Texture = surface.baseColorTexture.index >= 0 ? PictureName(surface.baseColorTexture.index) : "",
            .Emissive = Color::FromLinear(Vec4(ToVector(source.emissiveFactor, Zero), 1)),
            .Metallic = static_cast<float>(surface.metallicFactor),
            .Roughness = static_cast<float>(surface.roughnessFactor),
            .AlphaMode = source.alphaMode == "BLEND"  ? Alpha::Blend
                         : source.alphaMode == "MASK" ? Alpha::Mask
                                                      : Alpha::Opaque,
            .AlphaCutoff = static_cast<float>(source.alphaCutoff),
            .DoubleSided = source.doubleSided,
            .Unlit = source.extensions.contains("KHR_materials_unlit"),
        });
    }

    std::string PictureName(int texture) const {
        const std::string& uri = At(file.images, At(file.textures, texture, "texture").source, "image").uri;
        if (uri.empty()) throw Error("a picture is embedded, but must be a PNG file beside the model");
        const std::filesystem::path folder = std::filesystem::path(asset.RelativePath).parent_path();
        // Content compares names as text, so the path is tidied first: ../textures/Wood.png, named
        // in props/Crate.glb, gives textures/Wood.
        return (folder / uri).lexically_normal().replace_extension().generic_string();
    }

    /// Depth first, so that parents come before their children.
    void ReadNodes() {
        std::vector<int> parents(file.nodes.size(), -1);
        for (int i = 0; i < std::ssize(file.nodes); ++i) {
            for (int child : file.nodes[i].children) {
                // The exchange hands back the parent noted before, or -1. A child that one node
                // lists twice is refused as well.
                if (std::exchange(At(parents, child, "node"), i) >= 0) throw Error("node {} has two parents", child);
            }
        }
        std::vector<int> waiting;
        // The last root goes in first, since the list is emptied from its back; children are added
        // in reverse for the same reason. If node 0 has the children 2 and 1, the order is 0, 2,
        // 1, and newIndices becomes {0, 2, 1}.
        for (int i = std::ssize(parents) - 1; i >= 0; --i) {
            if (parents[i] < 0) waiting.push_back(i);
        }
        newIndices.resize(file.nodes.size());
        while (!waiting.empty()) {
            const int index = waiting.back();
            waiting.pop_back();
            const tinygltf::Node& source = file.nodes[index];
            newIndices[index] = std::ssize(model.Nodes);
            // The parent was taken from the list earlier, so its new number is already set.
            ReadNode(source, parents[index] < 0 ? -1 : newIndices[parents[index]]);
            waiting.insert(waiting.end(), source.children.rbegin(), source.children.rend());
        }
        // Nodes in a ring each have a parent, so none of them starts in the list and none is
        // reached.
        if (model.Nodes.size() != file.nodes.size()) throw Error("nodes are each other's parents");
    }

    void ReadNode(const tinygltf::Node& source, int parent) {
        Model::Node node{.Name = source.name, .Parent = parent, .Mesh = source.mesh, .Skin = source.skin};
        // Numbered by its place in the model, not in the file.
        if (node.Name.empty()) node.Name = fmt::format("Node{}", model.Nodes.size());
        node.Path = parent < 0 ? node.Name : model.Nodes[parent].Path + '/' + node.Name;
        node.Extras = ReadExtras(source.extras_json_string);
        ReadPose(source, node);
        model.Nodes.push_back(std::move(node));
    }

    /// Every node is read whatever the scenes list, but one that lists what is not there is no model to trust.
    void CheckScenes() const {
        if (file.defaultScene >= 0) At(file.scenes, file.defaultScene, "scene");
        for (const tinygltf::Scene& scene : file.scenes) {
            for (int node : scene.nodes) At(file.nodes, node, "node");
        }
    }

    void ReadSkin(const tinygltf::Skin& source) {
        if (source.skeleton >= 0) At(file.nodes, source.skeleton, "node");
        Model::Skin& skin = model.Skins.emplace_back();
        for (int joint : source.joints) skin.Joints.push_back(At(newIndices, joint, "node"));
        if (source.inverseBindMatrices >= 0) {
            skin.InverseBinds = Gltf::ReadMatrices(file, source.inverseBindMatrices);
            if (skin.InverseBinds.size() < skin.Joints.size()) throw Error("a skin has too few matrices");
        }
        // There may be more matrices than joints; the surplus is cut.
        skin.InverseBinds.resize(skin.Joints.size());
        for (Mat4& matrix : skin.InverseBinds) matrix = MirroredMatrix(matrix);
    }

    void CheckMeshAndSkin(const Model::Node& node) const {
        if (node.Mesh == -1 && node.Skin == -1) return;
        const Mesh& mesh = *At(model.Meshes, node.Mesh, "mesh");
        if (node.Skin == -1) return;
        const Model::Skin& skin = At(model.Skins, node.Skin, "skin");
        if (mesh.Joints.empty()) throw Error("{} has a skin, but its mesh has no joints", node.Path);
        for (glm::u8vec4 joints : mesh.Joints) {
            // If the largest of the four numbers is in range, so are the others. Joints without
            // weight count too.
            At(skin.Joints, std::max({joints.x, joints.y, joints.z, joints.w}), "joint");
        }
    }

    void ReadAnimation(const tinygltf::Animation& source) {
        using enum Model::Channel::Property;
        Model::Animation& animation = model.Animations.emplace_back();
        animation.Name = source.name;
        animation.Extras = ReadExtras(source.extras_json_string);
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const std::string& path = channel.target_path;
            // Other paths, such as "weights" for morph targets, are passed over.
            if (path != "translation" && path != "rotation" && path != "scale") continue;
            Model::Channel& read = animation.Channels.emplace_back();
            read.Node = At(newIndices, channel.target_node, "node");
            // Must be set before ReadKeys, which mirrors the values according to it.
            read.Target = path == "translation" ? Position : path == "rotation" ? Rotation : Scale;
            ReadKeys(At(source.samplers, channel.sampler, "sampler"), read);
        }
    }

    /// A curve keeps its keys and loses its slopes, and a step becomes two keys close together.
    void ReadKeys(const tinygltf::AnimationSampler& sampler, Model::Channel& channel) const {
        const std::vector<Vec4> times = Gltf::ReadVectors(file, sampler.input);
        const std::vector<Vec4> values = Gltf::ReadVectors(file, sampler.output);
        // A cubic key holds the slope in, the value and the slope out. The value is the middle
        // one, so that of key 2 is at 2 * 3 + 1 = 7.
        const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        if (values.size() != times.size() * valuesPerKey) throw Error("an animation's times and values do not match");

        for (size_t i = 0; i < times.size(); ++i) {
            const float time = times[i].x;
            if (i > 0 && time <= times[i - 1].x) throw Error("an animation's times do not rise");
            // Holds the last value until just before the step: A at 0 and B at 1 become A at 0, A
            // at 0.99999994 and B at 1. No key is added when no float lies between the two times,
            // or when the step is at 0 or below, where nextafter toward 0 gives nothing earlier.
            if (const float before = std::nextafter(time, 0.f);
                sampler.interpolation == "STEP" && i > 0 && before > channel.Times.back() && before < time) {
                channel.Times.push_back(before);
                channel.Values.push_back(Vec4(channel.Values.back()));
            }
            Vec4 value = values[i * valuesPerKey + valuesPerKey / 2];
            if (channel.Target == Model::Channel::Property::Position) value.x = -value.x;
            if (channel.Target == Model::Channel::Property::Rotation) value = MirroredRotation(value);
            channel.Times.push_back(time);
            channel.Values.push_back(value);
        }
    }

    const AssetFile& asset;
    const tinygltf::Model file;
    Model model;
    std::vector<int> newIndices;  ///< of the file's nodes, in the model
};

}  // namespace

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    return std::make_shared<Model>(ModelReader(file).Read());
}

// Loads the whole model as an asset of its own, so that the meshes of one file share a single
// parse. With no part named, a lone mesh is the answer; among several, only one without a name
// would match.
std::shared_ptr<Mesh> Mesh::Load(const AssetFile& file) {
    const Asset<Model> model = Content::Load<Model>(file.FullName());
    if (file.Part.empty() && model->Meshes.size() == 1) return model->Meshes.front();
    for (const std::shared_ptr<Mesh>& mesh : model->Meshes) {
        if (mesh->Name == file.Part) return mesh;
    }
    throw Error("{}: there is no mesh \"{}\"", file.RelativePath, file.Part);
}

}  // namespace Platform
