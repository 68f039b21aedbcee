/*
 * Adds meshes and nodes to a model, works out where nodes stand and saves the encoded result.
 */
#include "art/kit/Model.h"

#include "platform/core/Files.h"

namespace Art {

int Model::AddMesh(std::string name, Mesh shape) {
    if (shape.IsEmpty()) return None;
    Meshes.push_back({std::move(name), std::move(shape)});
    return Meshes.size() - 1;
}

int Model::AddNode(Node node) {
    Nodes.push_back(std::move(node));
    return Nodes.size() - 1;
}

Mat4 Model::WorldMatrix(int index) const {
    // Ends the climb above a root node; parents must therefore not form a ring.
    if (index == None) return Mat4(1);
    const Node& node = Nodes.at(index);
    return WorldMatrix(node.Parent) * ToMatrix({node.Position, node.Rotation}, node.Scale);
}

void Model::Write(const std::filesystem::path& file) const {
    WriteFile(file, ToGlb());
}

}  // namespace Art
