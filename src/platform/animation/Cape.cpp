/*
 * Makes the bones of a cape follow a simulated sheet of cloth. Bind finds the chains and the
 * body's bones once and records the modelled shape in a Rig. Swing then turns the anchor's
 * movement into an air stream, places bulges where the body is, advances the sheet and lets
 * PoseBones turn the bones along its points. The sheet works relative to the anchor and without
 * its scale, but along the world's axes. Enabling forgets the last position, so the next Swing
 * hangs the cloth afresh.
 */
#include "platform/animation/Cape.h"

#include "platform/animation/Animations.h"
#include "platform/animation/HumanBone.h"
#include "platform/animation/detail/Cloth.h"

namespace Platform {
namespace {

// One letter for each chain, in the order in which the chains are indexed.
constexpr std::string_view ChainNames = "LMR";

/// A part of the body that the cloth keeps behind: somewhere between two bones, and turned like a third.
struct BodyPart {
    HumanBone From, To;
    // 0 is at From and 1 at To. With the thigh at a height of 0.9 and the shin at 0.5, 0.6 puts
    // the centre at 0.66.
    float Along;
    HumanBone Facing;
    Vec3 Radii;  ///< m; wider and taller than the part, which must not slip between the few points of the cloth
};

using enum HumanBone;
constexpr BodyPart BodyParts[] = {
    {Head, Head, 0, Chest, {0.4f, 0.4f, 0.17f}},
    {Spine, Chest, 1, Chest, {0.42f, 0.34f, 0.16f}},
    {Hips, Spine, 0, Hips, {0.44f, 0.34f, 0.18f}},
    {LeftThigh, LeftShin, 0.6f, Hips, {0.34f, 0.26f, 0.14f}},
    {RightThigh, RightShin, 0.6f, Hips, {0.34f, 0.26f, 0.14f}},
    {LeftShin, LeftFoot, 0.3f, Hips, {0.34f, 0.24f, 0.13f}},
    {RightShin, RightFoot, 0.3f, Hips, {0.34f, 0.24f, 0.13f}},
    {LeftFoot, LeftToes, 0.3f, Hips, {0.34f, 0.26f, 0.16f}},
    {RightFoot, RightToes, 0.3f, Hips, {0.34f, 0.26f, 0.16f}},
};

}  // namespace

struct Cape::Rig {
    struct Link {
        Ref<SceneObject> Bone;
        Quat Rest;
        Vec3 Reach;  ///< to the next bone, along its own axes
    };

    Ref<SceneObject> Anchor;
    std::array<std::array<Link, Cloth::Links>, Cloth::Chains> Chains;
    std::array<Ref<SceneObject>, HumanBoneCount> Body;
    // The joints of each chain as seen from the anchor; the last point is the far end of the last
    // bone.
    Cloth::Points Modelled;
    Cloth Sheet;
    std::optional<Vec3> LastPosition;  ///< none until it has been hung

    SceneObject* Bone(HumanBone bone) const { return Body[static_cast<int>(bone)].Get(); }
    void BindChain(int chain);
    void PoseBones(Quat facing) const;
};

Cape::Cape() = default;
Cape::~Cape() = default;

void Cape::Describe(Fields<Cape>& fields) {
    fields.Add("Drag", &Cape::Drag);
    fields.Add("Flutter", &Cape::Flutter);
    fields.Add("Stiffness", &Cape::Stiffness);
    fields.Add("FastestFall", &Cape::FastestFall);
    fields.Add("Wind", &Cape::Wind);
}

void Cape::OnEnabled() {
    // Binding reads the rest rotations off the bones, so it is not repeated while the anchor is
    // still there.
    if (!rig || !rig->Anchor) Bind();
    rig->LastPosition.reset();
    Animations::Current().capes.Add(*this);
}

void Cape::OnDisabled() {
    Animations::Current().capes.Remove(*this);
    // There is no rig if Bind threw.
    if (!rig) return;
    for (const auto& chain : rig->Chains) {
        for (const Rig::Link& link : chain) {
            if (link.Bone) link.Bone->SetLocalRotation(link.Rest);
        }
    }
}

void Cape::Bind() {
    Ref<SceneObject> first;
    // Climbs from this object and searches below each one on the way, so the nearest cape is found
    // first.
    for (Ref<SceneObject> holder = Object(); holder && !first; holder = holder->Parent()) {
        first = holder->FindDescendant("cape.M.0");
    }
    if (!first) throw Error("there are no bones of a cape");
    auto made = std::make_unique<Rig>();
    made->Anchor = first->Parent();
    for (int chain = 0; chain < Cloth::Chains; ++chain) made->BindChain(chain);

    // Without hips above the anchor, Body stays empty and the cloth swings with no body to keep
    // behind.
    Ref<SceneObject> hips = made->Anchor;
    while (hips && hips->Name() != BoneName(Hips)) hips = hips->Parent();
    for (int bone = 0; hips && bone < HumanBoneCount; ++bone) {
        made->Body[bone] = HumanBone(bone) == Hips ? hips : hips->FindDescendant(BoneName(HumanBone(bone)));
    }
    // Replaced only when complete: if a bone is missing, BindChain throws and the old rig stays as
    // it was.
    rig = std::move(made);
}

void Cape::Rig::BindChain(int chain) {
    Ref<SceneObject> bone = Anchor;
    Pose pose;
    for (int i = 0; i < Cloth::Links; ++i) {
        const std::string name = fmt::format("cape.{}.{}", ChainNames[chain], i);
        bone = bone->FindChild(name);
        if (!bone) throw Error("the cape has no bone {}", name);
        // The last bone is taken to be as long as the one before it.
        Chains[chain][i] = {bone, bone->LocalRotation(), Inverse(bone->LocalRotation()) * bone->LocalPosition()};
        // The true offset to this bone replaces the guess made for the one before, so only the
        // last bone keeps its guess.
        if (i > 0) Chains[chain][i - 1].Reach = bone->LocalPosition();
        pose = pose * bone->LocalPose();
        Modelled[chain][i] = pose.Position;
    }
    Modelled[chain].back() = pose * Chains[chain].back().Reach;
}

void Cape::Swing() {
    if (!rig->Anchor) return;
    const auto [position, facing] = rig->Anchor->WorldPose();
    const float scale = rig->Anchor->WorldScale().y, delta = Time::Delta();
    if (scale <= 0) return;
    // Hung from the modelled shape on the first run after enabling. The movement then counts as
    // zero, so a cape that was carried far while disabled does not get a jolt.
    if (!rig->LastPosition) rig->Sheet.Hang(rig->Modelled, facing);
    const Vec3 moved = position - rig->LastPosition.value_or(position);
    rig->LastPosition = position;

    std::array<Cloth::Bulge, std::size(BodyParts)> bulges;
    size_t count = 0;
    for (const BodyPart& part : BodyParts) {
        const SceneObject *from = rig->Bone(part.From), *to = rig->Bone(part.To), *turned = rig->Bone(part.Facing);
        if (!from || !to || !turned) continue;
        const Vec3 center = Lerp(from->Position(), to->Position(), part.Along);
        // Dividing by the scale brings the centre to the sheet's size: at scale 2, a part 1 m away
        // lies at 0.5.
        bulges[count++] = {(center - position) / scale, turned->Rotation(), part.Radii};
    }
    Vec3 velocity = delta > 0 ? moved / (delta * scale) : Zero;
    // Only the fall is limited: with FastestFall at 30, -50 becomes -30, while a rise passes
    // unchanged.
    velocity.y = std::max(velocity.y, -FastestFall);
    // The cloth feels its speed relative to the air, so moving exactly with the wind leaves it in
    // still air.
    rig->Sheet.Advance(delta, {facing, velocity - Wind, std::span(bulges).first(count), Drag, Flutter, Stiffness});
    rig->PoseBones(facing);
}

void Cape::Rig::PoseBones(Quat facing) const {
    for (int chain = 0; chain < Cloth::Chains; ++chain) {
        const auto& points = Sheet.Shape()[chain];
        Quat above = facing;
        for (int i = 0; i < Cloth::Links; ++i) {
            const Link& link = Chains[chain][i];
            // Both directions are in the axes of the bone above: where the link pointed as
            // modelled, and where the cloth now wants it. The turn between them goes on top of the
            // rest rotation, so an undisturbed cloth gives back just that rotation.
            const Quat local =
                FromToRotation(link.Rest * link.Reach, Inverse(above) * (points[i + 1] - points[i])) * link.Rest;
            if (link.Bone) link.Bone->SetLocalRotation(local);
            // Carried down the chain even past a bone that is gone, because the next link is
            // measured against it.
            above = above * local;
        }
    }
}

}  // namespace Platform
