/*
 * Binds each channel of an animator graph to an object or component field, and writes the mixed
 * pose to them. Bind has to come first: it sizes targets, rest and pose, which share the channel
 * index. Show then mixes the samples into pose, blends in the held values while a fade runs, and
 * hands the pose to WriteJoints for transforms and WriteFields for component fields. Joints are
 * compared with the objects themselves, fields only with the value written last, which is why
 * fields need the trusted flag.
 */
#include "platform/animation/detail/Puppet.h"

#include "platform/animation/detail/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

using Property = AnimationChannel::Property;

/// A model's paths start at the model, which may stand anywhere below the animator.
Ref<SceneObject> FindAnimated(SceneObject& root, const AnimationChannel& channel) {
    if (channel.Path.empty()) return root;
    // The search below the root is for channels with a rest value only. If "Hips/Spine" is not
    // found from the root, "Hips" is looked for at any depth and "Spine" is then taken from there.
    if (const Ref<SceneObject> found = root.FindChild(channel.Path); found || !channel.Rest) return found;
    const auto [first, others] = SplitOnce(channel.Path, '/');
    const Ref<SceneObject> top = root.FindDescendant(first);
    return top && !others.empty() ? top->FindChild(others) : top;
}

}  // namespace

void Puppet::Bind(const std::shared_ptr<const AnimatorGraph>& newGraph, SceneObject& root) {
    // A channel index has meaning only within one graph. For the same graph the old targets stay,
    // so that the loop below can tell which were bound before.
    if (graph != newGraph) targets.clear();
    graph = newGraph;
    const size_t count = graph->Channels.size();
    targets.resize(count);
    rest.resize(count);
    pose.resize(count);
    joints.clear();
    firstField = 0;
    holdLeft = 0;
    trusted = false;
    rig = root.FindDescendant(AnimationClip::RootName);
    if (!rig) rig = root;

    for (size_t i = 0; i < count; ++i) {
        const AnimationChannel& channel = graph->Channels[i];
        // The new target must be in place before Present(i) reads through it.
        const Target before = std::exchange(targets[i], FindTarget(channel, root));
        // An object that was bound before may stand in the middle of a clip, and keeps the rest that it had then.
        if (!before.Member || before.Member != targets[i].Member) rest[i] = channel.Rest ? *channel.Rest : Present(i);
        if (channel.Target == Property::Field) continue;
        // Ends up one past the last channel that is not a field. WriteFields starts there, so
        // field channels must come after the others: for rotation, position, field, field it is 2.
        firstField = i + 1;
        if (targets[i].Member) AddToJoint(static_cast<int>(i));
    }
}

Puppet::Target Puppet::FindTarget(const AnimationChannel& channel, SceneObject& root) const {
    const Ref<SceneObject> object = FindAnimated(root, channel);
    if (!object && !channel.Rest) Log::Error("{}: a clip moves \"{}\", which is not there", root.Path(), channel.Path);
    if (!object || !channel.Field) return {object};
    for (const std::unique_ptr<Component>& component : object->ComponentList()) {
        if (!component->Type().Is(channel.Component->Name)) continue;
        const Bound<FieldInfo> field = component->Type().FindField(InstanceOf(*component), channel.Field->Name);
        // The field itself is compared, not just its name, so a component whose field of that name
        // is another one is passed over and the search goes on.
        if (field.Member == channel.Field) return {component.get(), field, Packing::For(field.Member->ValueKind)};
    }
    Log::Error("{}: a clip changes its {}, and it has none", object->Path(), channel.Component->Name);
    return {};
}

void Puppet::AddToJoint(int channel) {
    const Ref<SceneObject> object = targets[channel].Member->Object();
    auto joint = std::ranges::find_if(joints, [&](const Joint& other) { return other.Object == object; });
    // The indices of a new joint start at -1, which WriteJoints reads as "no channel moves this
    // part".
    if (joint == joints.end()) joint = joints.insert(joint, {object});
    const Property target = graph->Channels[channel].Target;
    (target == Property::Rotation   ? joint->Rotation
     : target == Property::Position ? joint->Position
                                    : joint->Scale) = channel;
}

Vec4 Puppet::Present(size_t channel) const {
    const Target& target = targets[channel];
    // A placeholder for a channel without a target. It reaches no object, because AddToJoint and
    // WriteFields both leave out a null Member.
    if (!target.Member) return Packed(NoRotation);
    const SceneObject& object = target.Member->Object();
    switch (graph->Channels[channel].Target) {
        case Property::Rotation: return Packed(object.LocalRotation());
        case Property::Position: return {object.LocalPosition(), 0};
        case Property::Scale: return {object.LocalScale(), 0};
        case Property::Field: break;
    }
    Vec4 packed;
    target.Field.Member->Visit(target.Field.Owner, false, [&](void* value) { packed = target.Packs->Pack(value); });
    return packed;
}

// Call this after Bind, which cancels a running fade and settles the channel order that held
// relies on. The values are read from the objects, so a fade begun during another starts from what
// is showing. With 0 seconds there is no fade.
void Puppet::FadeFromPresent(float seconds) {
    held.resize(pose.size());
    for (size_t i = 0; i < held.size(); ++i) held[i] = Present(i);
    holdLength = holdLeft = seconds;
}

void Puppet::Show(std::span<const ClipSample> samples, float delta) {
    // While a fade runs the pose must be mixed anew, since the fade blends into it in place and
    // would otherwise pile up from frame to frame.
    const bool changed = !trusted || holdLeft > 0 || !std::ranges::equal(samples, shown);
    if (changed) {
        shown.assign(samples.begin(), samples.end());
        MixPose(*graph, samples, rest, pose);
    }
    if (holdLeft > 0) {
        // The weight belongs to the held values. With a fade of 0.4 s and a delta of 0.1 s, 0.3 /
        // 0.4 = 0.75 goes into the smooth step, which gives about 0.84. The last frame of the fade
        // has weight 0, so what stays in pose for later frames is the clips' own mix.
        holdLeft = std::max(0.f, holdLeft - delta);
        const float weight = SmoothStep(0, 1, holdLeft / holdLength);
        for (size_t i = 0; i < pose.size(); ++i) MixChannel(*graph, i, pose[i], held[i], weight);
    }
    // Even a pose that stands still is compared with the bones, which physics or a script may have moved.
    WriteJoints();
    if (changed) WriteFields();
}

void Puppet::WriteJoints() const {
    for (const Joint& joint : joints) {
        SceneObject* object = joint.Object.Get();
        if (!object) continue;
        // Starting from the object's present pose keeps whichever of rotation and position has no
        // channel.
        Pose local = object->LocalPose();
        if (joint.Rotation >= 0) local.Rotation = AsRotation(pose[joint.Rotation]);
        if (joint.Position >= 0) local.Position = pose[joint.Position];
        if (local != object->LocalPose()) object->SetLocalPose(local);
        if (joint.Scale >= 0 && Vec3(pose[joint.Scale]) != object->LocalScale())
            object->SetLocalScale(pose[joint.Scale]);
    }
}

void Puppet::WriteFields() {
    // Set before the loop, so that a Distrust called while fields are being written still holds
    // for the next pose.
    const bool skipsUnchanged = std::exchange(trusted, true);
    for (size_t i = firstField; i < targets.size(); ++i) {
        Target& target = targets[i];
        if (!target.Member || (skipsUnchanged && target.Written == pose[i])) continue;
        // Noted before the write, so a write that fails is not tried again until the value changes
        // or Distrust is called.
        target.Written = pose[i];
        Guarded(target.Member.Get(), [&] {
            target.Field.Member->Visit(target.Field.Owner, true,
                                       [&](void* value) { target.Packs->Unpack(pose[i], value); });
        });
    }
}

}  // namespace Platform
