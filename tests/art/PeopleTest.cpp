/*
 * Builds each person of the cast and checks the finished model, with no engine running. The tests
 * look at node paths, at the bones that carry each corner, at the outline of capes and at triangle
 * counts. Each loops over the whole cast and puts the look's name in its messages, so that a
 * failure tells whose model is wrong.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <set>

#include "art/people/People.h"

namespace Art {
namespace {

// Gives the full path of every node, such as "metarig/hips". A parent's path is read from the
// entries already made, so parents must come before their children in Nodes.
std::set<std::string> Paths(const Model& model) {
    std::vector<std::string> paths;
    for (const Model::Node& node : model.Nodes)
        paths.push_back(node.Parent == Model::None ? node.Name : paths[node.Parent] + "/" + node.Name);
    return {paths.begin(), paths.end()};
}

TEST(People, HaveTheBonesAndPiecesThatTheGameFindsByName) {
    for (const Look& look : Cast()) {
        const std::set<std::string> paths = Paths(BuildPerson(look));
        for (const char* path :
             {"metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/WeaponsPlaceholder",
              "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/HookPlaceholder",
              "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/LeftWeaponsPlaceholder",
              "metarig/hips/spine/chest/neck/head", "metarig/hips/thigh.L/shin.L/foot.L/toe.L", "Distant"})
            EXPECT_TRUE(paths.contains(path)) << look.Name << " lacks " << path;
        // A slotted look is split into one node for each body part, while the others carry a
        // single "Near" node and a "Shadow".
        const std::vector<const char*> slots{"Head",  "Face",   "Body",  "Arms", "Forearms",
                                             "Hands", "Thighs", "Shins", "Foots"};
        for (const char* path : look.Slotted ? slots : std::vector<const char*>{"Near", "Shadow"})
            EXPECT_TRUE(paths.contains(path)) << look.Name << " lacks " << path;
    }
}

TEST(People, AreCarriedWhollyByBonesNearby) {
    // The back of a dress hangs from the hips, which lie half a metre above its hem.
    constexpr float Nearby = 0.5f;  // m
    for (const Look& look : Cast()) {
        const Model model = BuildPerson(look);
        for (const auto& [name, shape] : model.Meshes) {
            for (const Vertex& corner :
                 shape.Surfaces | std::views::transform(&Mesh::Surface::Corners) | std::views::join) {
                // The dot product with a vector of ones adds up the four weights. A sum other than
                // 1 would shrink or stretch the skin as the bones move.
                ASSERT_NEAR(Dot(corner.Skin.Weights, Vec4(1)), 1, 1e-5f) << look.Name << ", " << name;
                // The fourth column of a world matrix is the bone's position. Only the first joint
                // of each corner is measured here.
                const Vec3 bone(model.WorldMatrix(model.Joints.at(corner.Skin.Joints[0]))[3]);
                ASSERT_LT(Distance(bone, corner.Position), Nearby) << look.Name << ", " << name;
                // The product is negative when bone and corner lie on opposite sides of the body:
                // 0.2 and -0.1 give -0.02, which fails. The small tolerance lets bones and corners
                // on the middle line pass.
                ASSERT_GT(bone.x * corner.Position.x, -0.001f)
                    << look.Name << ", " << name << " follows the other side";
            }
        }
    }
}

// Seen past his side, a cape that flares wide to low corners reads as a spike.
TEST(People, HaveCapesWithSquareCorners) {
    int capes = 0;
    for (const Look& look : Cast()) {
        const Model model = BuildPerson(look);
        const auto found = std::ranges::find(model.Meshes, "ExternalBody", &Model::NamedMesh::Name);
        // Not everyone wears a cape, and the piece may also be there but empty.
        if (found == model.Meshes.end() || found->Shape.TriangleCount() == 0) continue;
        ++capes;
        float top = -Infinity, hem = Infinity, hemMiddle = Infinity, shoulders = 0, widest = 0;
        for (const Vertex& corner :
             found->Shape.Surfaces | std::views::transform(&Mesh::Surface::Corners) | std::views::join) {
            const Vec3 at = corner.Position;
            top = std::max(top, at.y);
            hem = std::min(hem, at.y);
            // Only corners within 2 cm of the middle line count. If a cape had none, hemMiddle
            // would stay infinite and the hem check would fail.
            if (std::abs(at.x) < 0.02f) hemMiddle = std::min(hemMiddle, at.y);
            widest = std::max(widest, std::abs(at.x));
        }
        // The band is measured down from the top, which is known only after the first pass.
        for (const Vertex& corner :
             found->Shape.Surfaces | std::views::transform(&Mesh::Surface::Corners) | std::views::join) {
            if (corner.Position.y < top - 0.2f && corner.Position.y > top - 0.3f)
                shoulders = std::max(shoulders, std::abs(corner.Position.x));
        }
        EXPECT_LT(hemMiddle - hem, 0.08f) << look.Name << ": the corners hang low";
        EXPECT_LT(widest / shoulders, 1.5f) << look.Name << ": it flares";
    }
    // Without this the test would pass even if no cape were found.
    EXPECT_GT(capes, 0);
}

TEST(People, StayWithinTheirTriangles) {
    for (const Look& look : Cast()) {
        int near = 0, distant = 0;
        for (const auto& [name, shape] : BuildPerson(look).Meshes)
            (name == "Distant" ? distant : near) += shape.TriangleCount();
        EXPECT_LT(near, 2750) << look.Name;
        EXPECT_LT(distant, 500) << look.Name;
    }
}

}  // namespace
}  // namespace Art
