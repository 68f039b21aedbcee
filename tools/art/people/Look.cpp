/*
 * Assembles a clothed person as a model with bones, attachment points and meshes for near and far.
 * BuildPerson merges the clothes into one garment and calls Pieces twice, in full and in light
 * detail. Pieces shapes the trunk and the right limbs, mirrors them and returns a mesh for each
 * slot. Nodes are added in a fixed order, first bones, then anchors, then meshes, and the joints
 * are listed between the first two.
 */
#include "art/people/Look.h"

#include "art/people/Parts.h"

namespace Art {
namespace {

constexpr float SmallestLightPatch = 0.018f;  ///< m²
constexpr float ClothCrease = 66;             ///< degrees
constexpr float LimbCrease = 76;
constexpr float HeadSize = 1.08f;  ///< larger than life, so that a face reads from a few metres
// The point that stays in place when the head is enlarged.
constexpr Vec3 Crown{0, 1.79f, 0};

struct Piece {
    std::string Slot;
    Mesh Shape;
};

// Becomes a named node under a bone, with no mesh of its own.
struct Anchor {
    const char* Name;
    Bone Parent;
    Vec3 Position;
    Vec3 Rotation;  ///< degrees
};

// clang-format off
/// What is held points its z along the fingers and its y past the thumb, as a gun in a raised arm does.
const Anchor Anchors[] = {
    {"WeaponsPlaceholder",       RightHand,    {-.012f, -.082f, 0}, {90, 0, 0}},
    {"HookPlaceholder",          RightHand,    {0, -.1f, 0},        {90, 0, 0}},
    {"LeftWeaponsPlaceholder",   LeftHand,     {.012f, -.082f, 0},  {90, 0, 0}},
    {"HatPlaceholder",           Head,         {0, .17f, 0}},
    {"GlassPlaceholder",         Head,         {0, .078f, .108f}},
    {"MaskPlaceholder",          Head,         {0, .03f, .108f}},
    {"LeftBraceletPlaceholder",  LeftForearm,  {0, -.22f, 0}},
    {"RightBraceletPlaceholder", RightForearm, {0, -.22f, 0}},
    {"LeftHucklePlaceholder",    LeftThigh,    {-.09f, -.06f, 0}},
    {"RightHucklePlaceholder",   RightThigh,   {.09f, -.06f, 0}},
    {"LeftPalmPlaceholder",      LeftHand,     {0, -.06f, 0}},
    {"RightPalmPlaceholder",     RightHand,    {0, -.06f, 0}},
    {"LeftToePlaceholder",       LeftToe},
    {"RightToePlaceholder",      RightToe},
};
// clang-format on

/// All the clothes as one garment.
Garment Outfit(const Look& look) {
    // The lists keep the order of the clothes. Form::Dressed lets later bands cover earlier ones,
    // so an outer layer has to come after what it hides.
    Garment all;
    const auto append = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
    for (const Garment& garment : look.Clothes) {
        append(all.Trunk, garment.Trunk);
        append(all.Arms, garment.Arms);
        append(all.Legs, garment.Legs);
        append(all.TrunkPatches, garment.TrunkPatches);
        append(all.LegPatches, garment.LegPatches);
        all.TrunkTrim += garment.TrunkTrim;
        all.HeadTrim += garment.HeadTrim;
        all.Headwear += garment.Headwear;
        // There is room for one of each of these, so the last garment that has one wins.
        if (garment.Gloves) all.Gloves = garment.Gloves;
        if (garment.Footwear) all.Footwear = garment.Footwear;
        if (garment.Cloak) all.Cloak = garment.Cloak;
        if (garment.Skirt) all.Skirt = garment.Skirt;
    }
    return all;
}

/// The triangles whose middles pass the test.
template <class Test>
Mesh Where(const Mesh& mesh, Test test) {
    Mesh kept;
    for (const Mesh::Surface& surface : mesh.Surfaces) {
        // Corners come in threes, a triangle at a time, and a triangle is kept or dropped whole.
        for (auto corner = surface.Corners.begin(); corner != surface.Corners.end(); corner += 3) {
            if (test((corner[0].Position + corner[1].Position + corner[2].Position) / 3.f))
                kept.AddTriangle(corner[0], corner[1], corner[2], surface.Material);
        }
    }
    return kept;
}

Mesh RightOf(const Mesh& mesh) {
    // Leaves out triangles lying in the plane x = 0, which would be doubled when the half is
    // mirrored.
    constexpr float Seam = 1e-6f;
    return Where(mesh, [](Vec3 middle) { return middle.x > Seam; });
}

/// What lies above a height, and what below.
std::pair<Mesh, Mesh> Parted(const Mesh& mesh, float y) {
    // A middle exactly at y counts as above, so each triangle lands in just one of the two parts.
    return {Where(mesh, [&](Vec3 middle) { return middle.y >= y; }),
            Where(mesh, [&](Vec3 middle) { return middle.y < y; })};
}

float Area(const Outline& shape) {
    Vec3 twice;
    // Adds the cross products of neighbouring points, which also holds for concave shapes. Taking
    // the length afterwards gives the same area for either direction.
    for (size_t i = 0; i < shape.size(); ++i) twice += Cross(Vec3(shape[i], 0), Vec3(shape[(i + 1) % shape.size()], 0));
    return Length(twice) / 2;
}

/// Smooths the right half of a shape as if its image were beside it, and lays the patches on.
Mesh Finished(const Mesh& shape, float crease, const std::vector<Decal>& patches, Detail detail) {
    // The image gives points on the middle line neighbours on both sides, so that smoothing leaves
    // no seam there. It is cut away again so that patches are laid on one half and mirrored with
    // it.
    const Mesh half = RightOf(BothSides(RightOf(shape)).Smoothed(crease));
    Mesh patched = half;
    // Patches are taken from `half` and not from `patched`, so they do not pick up one another.
    for (const Decal& patch : patches)
        if (detail == Detail::Full || Area(patch.Shape) > SmallestLightPatch) patched += patch.On(half);
    return BothSides(patched);
}

std::vector<Piece> Pieces(const Look& look, const Garment& outfit, const Skeleton& skeleton, Detail detail) {
    const Physique& build = *look.Build;
    const bool full = detail == Detail::Full;
    const float limbCrease = full ? LimbCrease : NoCrease;
    const Mesh trunk = Finished(build.TrunkForm(detail).Dressed(look.Skin, outfit.Trunk, detail),
                                full ? ClothCrease : NoCrease, outfit.TrunkPatches, detail);
    // Finished twice below, since thighs and shins want different creases; only one part of each
    // result is kept.
    const Mesh leg = build.RightLegForm(detail).Dressed(look.Skin, outfit.Legs, detail);
    // Thighs have no creases, which would show where they meet.
    const Mesh thighs = Parted(Finished(leg, NoCrease, outfit.LegPatches, detail), Level::Knee).first;
    const Mesh shins = Parted(Finished(leg, limbCrease, outfit.LegPatches, detail), Level::Knee).second;
    // Smoothed before the cut, so that the shading agrees on both sides of the elbow.
    const auto [arm, forearm] = Parted(
        build.RightArmForm(detail).Dressed(look.Skin, outfit.Arms, detail).Smoothed(limbCrease), ArmLevel::Elbow);
    // The root makes fists grow less than the girth: 1.21 enlarges them by 1.1. Without gloves
    // they take the colour of the skin.
    const Mesh fist = RightFist(outfit.Gloves.value_or(look.Skin), detail).Scaled(Vec3(std::sqrt(build.ArmGirth)));
    // Without footwear the same shape is made in skin colour. A softness of 1 scales it to 0.86 in
    // x and 0.92 in z and leaves the height alone.
    const Mesh shoe = RightShoe(outfit.Footwear.value_or(Shoes{look.Skin, look.Skin, look.Skin}), detail)
                          .Scaled({Lerp(1, 0.86f, build.Softness), 1, Lerp(1, 0.92f, build.Softness)});
    // Scaling about the crown keeps the top of the head at its height. A point at 1.54 m moves to
    // 1.79 - 0.25 * 1.08 = 1.52 m.
    const auto enlarged = [](const Mesh& head) { return head.Moved(-Crown).Scaled(Vec3(HeadSize)).Moved(Crown); };
    // Both parts of the arm take the upper arm's pose, because they were cut from one form. The
    // face and the trims come only at full detail. A slot with nothing in it still gets an empty
    // mesh, which BuildPerson passes over.
    return {
        {"Head",
         enlarged(Skull(look, detail) + Hair(look, detail) + outfit.Headwear + (full ? outfit.HeadTrim : Mesh()))},
        {"Face", full ? enlarged(Features(look)) : Mesh()},
        {"Body", trunk + (outfit.Skirt ? SkirtCloth(build, *outfit.Skirt, detail) : Mesh()) +
                     (full ? outfit.TrunkTrim : Mesh())},
        {"Arms", BothSides(arm.Placed(skeleton.BindPose(RightUpperArm)))},
        {"Forearms", BothSides(forearm.Placed(skeleton.BindPose(RightUpperArm)))},
        {"Hands", BothSides(fist.Placed(skeleton.BindPose(RightHand)))},
        {"Thighs", thighs},
        {"Shins", shins},
        {"Foots", BothSides(shoe.Moved(Flat(skeleton.BindPose(RightFoot).Position)))},
        {"ExternalBody", outfit.Cloak ? CapeCloth(*outfit.Cloak, detail) : Mesh()},
    };
}

}  // namespace

Model BuildPerson(const Look& look) {
    const Skeleton skeleton(look.Build->ShoulderSpan);
    const Garment outfit = Outfit(look);
    Model model = skeleton.ToModel();
    // Has to come before the joints are listed, so that the cape's bones are among them.
    if (outfit.Cloak) {
        AddCapeBones(model);
        model.Materials.push_back({.Name = outfit.Cloak->Name, .Picture = outfit.Cloak->Name + ".png"});
    }
    // Takes in the nodes that exist so far. Anchors and meshes are added later and so are not
    // joints.
    for (int node = 0; node < std::ssize(model.Nodes); ++node) model.Joints.push_back(node);
    for (const Anchor& anchor : Anchors)
        model.AddNode({anchor.Name, anchor.Parent, anchor.Position, FromEuler(anchor.Rotation)});

    const auto add = [&](const std::string& name, const Mesh& shape, Data extras) {
        // An empty shape adds neither a mesh nor a node.
        if (shape.IsEmpty()) return Model::None;
        const int mesh = model.AddMesh(name, shape);
        model.AddNode({.Name = name, .MeshIndex = mesh, .Extras = extras});
        return mesh;
    };
    const std::vector<Piece> near = Pieces(look, outfit, skeleton, Detail::Full);
    // A slotted look keeps each piece as a node named after its slot; otherwise all pieces go into
    // one mesh. The face is marked to cast no shadow of its own.
    if (look.Slotted) {
        for (const Piece& piece : near) {
            add(piece.Slot, piece.Shape,
                Data::Map{{"showTo", look.DetailRange}, {"shadows", look.FullShadow && piece.Slot != "Face"}});
        }
    } else {
        Mesh whole;
        for (const Piece& piece : near) whole += piece.Shape;
        add("Near", whole, Data::Map{{"showTo", look.DetailRange}, {"shadows", look.FullShadow}});
    }
    Mesh light;
    for (const Piece& piece : Pieces(look, outfit, skeleton, Detail::Light)) light += piece.Shape;
    // Begins at the distance where the near meshes end, so one takes over from the other at
    // DetailRange.
    const int distant = add("Distant", light, Data::Map{{"showFrom", look.DetailRange}, {"shadows", look.FullShadow}});
    // Without FullShadow the meshes above are marked to cast no shadow. This node reuses the
    // distant mesh, for its shadow alone, over the range where the near meshes show.
    if (!look.FullShadow) {
        model.AddNode({.Name = "Shadow",
                       .MeshIndex = distant,
                       .Extras = Data::Map{{"showTo", look.DetailRange}, {"shadowsOnly", true}}});
    }
    return model;
}

}  // namespace Art
