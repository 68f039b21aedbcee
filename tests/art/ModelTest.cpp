/*
 * Builds a small model in code, writes it into the test's content as a GLB and loads it again
 * through the engine's own loader. One test then compares nodes, skin, mesh and animation with
 * what was put in, so it covers the writer and the loader together.
 */
#include "platform/content/Model.h"

#include "art/kit/Model.h"
#include "art/kit/Primitives.h"
#include "support/EngineTest.h"

namespace Art {
namespace {

using ArtModel = EngineTest;

// Nothing in it is symmetric, so that a mirror forgotten on either side shows.
TEST_F(ArtModel, ArrivesInTheGameAsItWasBuilt) {
    const Color tint = Color::Hex(0x204080);
    const Quat turn = FromEuler(10, 20, 30);
    const Mesh box = Box({3, 0, 0}, One, tint).Changed([](Vertex& corner) { corner.Skin = Binding::To(0); });
    Model built;
    built.Joints = {built.AddNode({.Name = "bone", .Position = {1, 2, 3}, .Rotation = turn})};
    built.AddNode({.Name = "box", .MeshIndex = built.AddMesh("box", box), .Extras = Data::Map{{"showTo", 30}}});
    built.Animations.push_back({"Slide", 2, {{0, {Zero, Right, One}, {turn}}}});
    WriteContent({{"Sample.glb", built.ToGlb()}});

    const Asset<Platform::Model> loaded = Content::Load<Platform::Model>("Sample");
    EXPECT_THAT(loaded->Nodes.at(0).Local.Position, IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_LT(Angle(loaded->Nodes[0].Local.Rotation, turn), 0.1f);
    EXPECT_EQ(loaded->Nodes.at(1).Extras, built.Nodes[1].Extras);
    // Undoing the bind pose and then applying the bone's world matrix must cancel out, so (1, 1,
    // 1) comes back unchanged.
    EXPECT_THAT(Vec3(loaded->Skins.at(0).InverseBinds.at(0) * built.WorldMatrix(0) * Vec4(1)), IsNear(One, 1e-5f));

    const Platform::Mesh& mesh = *loaded->Meshes.at(0);
    // Six faces with four corners each make 24. Corners shared between faces would give 8 and lose
    // the flat normals, and unshared triangles would give 36.
    EXPECT_EQ(mesh.Positions.size(), 24u) << "the corners of a face are welded";
    EXPECT_THAT(mesh.Extent.Center(), IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_EQ(mesh.Colors.at(0), glm::u8vec4(0x20, 0x40, 0x80, 0xff));
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Positions[mesh.Indices[i + n]]; };
        // This checks winding and normals at once. The faces are 1 by 1, so the cross product of
        // two edges has length 1 and can be compared with the unit normal without normalizing.
        EXPECT_THAT(Cross(corner(1) - corner(0), corner(2) - corner(0)), IsNear(mesh.Normals[mesh.Indices[i]], 1e-5f));
    }

    const Platform::Model::Channel& slide = loaded->Animations.at(0).Channels.at(0);
    EXPECT_THAT(slide.Times, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(Vec3(slide.Values.at(1)), IsNear(Right, 1e-5f));
}

}  // namespace
}  // namespace Art
