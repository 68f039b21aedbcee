/*
 * Describes a model as a tree of data, with an object for each node nested under its parent and a
 * renderer wherever a node has a mesh. The skins' bones are written at the root, and skinned
 * renderers point to them by a relative path. Both sides take the name from BonesKey, so they stay
 * in agreement.
 */
#include "platform/render/ModelObjects.h"

namespace Platform {
namespace {

/// "SkinBones", and for further skins "SkinBones#1" and so on.
std::string BonesKey(int skin) {
    return skin == 0 ? "SkinBones" : fmt::format("SkinBones#{}", skin);
}

/// The farthest that any vertex lies from the joint that carries most of it.
float ReachOf(const Model& model, int skin) {
    float reach = 0;
    for (const Model::Node& node : model.Nodes) {
        if (node.Skin != skin) continue;
        const Mesh& mesh = *model.Meshes[node.Mesh];
        for (size_t i = 0; i < mesh.Positions.size(); ++i) {
            const float* weights = &mesh.Weights[i].x;
            // Takes the slot with the largest of the four weights, the first one on a tie: 0.4,
            // 0.4, 0.2, 0 gives slot 0.
            const int joint = mesh.Joints[i][std::max_element(weights, weights + 4) - weights];
            // The inverse bind matrix moves the vertex into the joint's space, where the joint is
            // the origin, so the length is the distance from it.
            reach = std::max(reach, Length(Vec3(model.Skins[skin].InverseBinds[joint] * Vec4(mesh.Positions[i], 1))));
        }
    }
    return reach;
}

Data DescribeBones(const Model& model, std::string_view modelName, int skin) {
    Data bones;
    bones["Model"] = modelName;
    bones["Skin"] = skin;
    // Keeps the skin's own order, since vertices name their joints by index.
    for (int joint : model.Skins[skin].Joints) bones["Bones"].Append(model.Nodes[joint].Path);
    if (const float reach = ReachOf(model, skin); reach > 0) bones["Reach"] = reach;
    return bones;
}

Data DescribeRenderer(const Model& model, const Model::Node& node) {
    const Mesh& mesh = *model.Meshes[node.Mesh];
    const DetailRange range = DetailRangeOf(node);
    Data renderer;
    renderer["Mesh"] = fmt::format("{}#{}", mesh.ModelName, mesh.Name);
    renderer["Shadows"] = EnumName(ShadowRoleOf(node));
    renderer["ShowFrom"] = range.From;
    // Left out when endless, which is also the renderer's default.
    if (range.To < Infinity) renderer["ShowTo"] = range.To;
    if (node.Skin >= 0) {
        std::string top = "..";
        // One step up for the node itself and one for each ancestor, ending at the root: a node
        // with two ancestors gets "../../..".
        for (int above = node.Parent; above >= 0; above = model.Nodes[above].Parent) top += "/..";
        renderer["Bones"] = node.Skin == 0 ? top : fmt::format("{}:{}", top, BonesKey(node.Skin));
    }
    return renderer;
}

void DescribeChildren(const Model& model, int parent, Data& object) {
    // Relies on parents coming before their children and each subtree being unbroken, so a smaller
    // parent index marks its end. With parents -1, 0, 1, 0, -1, the children of node 0 are nodes 1
    // and 3, and node 4 ends the loop.
    for (int i = parent + 1; i < std::ssize(model.Nodes) && model.Nodes[i].Parent >= parent; ++i) {
        const Model::Node& node = model.Nodes[i];
        if (node.Parent != parent) continue;
        std::string key = '/' + node.Name;
        // Siblings of one name need different keys: three called Arm become "/Arm", "/Arm#2" and
        // "/Arm#3".
        for (int copy = 2; object.Find(key); ++copy) key = fmt::format("/{}#{}", node.Name, copy);

        Data& child = object[key];
        child["position"] = node.Local.Position;
        child["rotation"] = ToEuler(node.Local.Rotation);
        child["scale"] = node.Scale;
        if (node.Mesh >= 0)
            child[node.Skin >= 0 ? "SkinnedMeshRenderer" : "MeshRenderer"] = DescribeRenderer(model, node);
        DescribeChildren(model, i, child);
    }
}

}  // namespace

DetailRange DetailRangeOf(const Model::Node& node) {
    const Data *from = node.Extras.Find("showFrom"), *to = node.Extras.Find("showTo");
    // Without either entry the node shows at every distance.
    return {from ? from->AsFloat() : 0, to ? to->AsFloat() : Infinity};
}

ShadowRole ShadowRoleOf(const Model::Node& node) {
    const Data *only = node.Extras.Find("shadowsOnly"), *casts = node.Extras.Find("shadows");
    // This wins over "shadows", even where that is false.
    if (only && only->AsBool()) return ShadowRole::Only;
    return !casts || casts->AsBool() ? ShadowRole::Casts : ShadowRole::None;
}

Data DescribeModelObjects(std::string_view modelName) {
    const Asset<Model> model = Content::Load<Model>(modelName);
    Data root = Data::Map();
    for (int skin = 0; skin < std::ssize(model->Skins); ++skin)
        root[BonesKey(skin)] = DescribeBones(*model, modelName, skin);
    DescribeChildren(*model, -1, root);
    return root;
}

}  // namespace Platform
