#include "platform/animation/Animator.h"
#include "platform/animation/detail/Playing.h"
#include "platform/content/Types.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Calls the method on each of the object's components that has it, and says whether any has.
bool CallOn(SceneObject& object, std::string_view name) {
    bool heard = false;
    object.ForEach<Component>([&](Component& component) {
        const Bound<MethodInfo> method = component.Type().FindMethod(InstanceOf(component), name);
        if (!method) return;
        heard = true;
        Guarded(&component, [&] {
            if (method.Member->Argument) throw Error("a clip cannot call {}, which takes an argument", name);
            method.Member->Invoke(method.Owner, nullptr);
        });
    });
    return heard;
}

bool CallOnNearest(SceneObject& object, std::string_view name) {
    if (CallOn(object, name)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive() && !child.Get<Animator>() && CallOnNearest(child, name)) return true;
    }
    return false;
}

/// A clip may play on something that has no use for its events, but a name that no type knows is a mistake.
void CallEvent(Animator& animator, std::string_view name) {
    if (CallOnNearest(animator.Object(), name) || Types::IsKnownMethod(name)) return;
    Log::Error("{}: a clip calls \"{}\", and no type has such a method", animator.Object().Path(), name);
}

}  // namespace

void Animator::Update(bool passesTime) {
    if (!graph) return;
    // Time passes once a frame; an animator that has started afresh since then only shows its new pose.
    if (std::exchange(updatedInFrame, Time::FrameCount()) == Time::FrameCount()) {
        if (passesTime || Current().IsBound) return;
    }
    // A callback may give the animator another graph, and the names of this frame's events lie in this one.
    const std::shared_ptr<const AnimatorGraph> played = graph.Shared();
    Playing& now = Current();
    now.Ik.Undo();
    if (!std::exchange(now.IsBound, true)) {
        now.Objects.Bind(played, Object());
        Bone(HumanBone::Hips);
        if (std::exchange(now.FadesIn, false)) now.Objects.FadeFromPresent(played->Fade);
    }

    const float delta = !passesTime        ? 0
                        : played->RealTime ? std::min<float>(Time::RealDelta(), World::LongestFrame)
                                           : Time::Delta();
    now.Frame.Clear();
    for (LayerPlayer& layer : now.Layers) layer.Advance(delta * Speed, now.Parameters, now.Frame);
    for (const int trigger : now.Frame.UsedTriggers) now.Parameters[trigger] = 0;

    // From here on game code runs, even in the setter of an animated field.
    const int restarts = now.Restarts;
    const auto goesOn = [&] { return IsLive() && Current().Restarts == restarts; };
    now.Objects.Show(now.Frame.Samples, delta);
    TellBehaviours(goesOn);
    for (size_t i = 0; i < now.Frame.Events.size() && goesOn(); ++i) CallEvent(*this, now.Frame.Events[i]);
    if (passesTime && goesOn()) MoveRoot(delta);
    if (!ikHooks.empty() && goesOn()) ReachGoals();
}

void Animator::TellBehaviours(FunctionRef<bool()> goesOn) {
    Playing& now = *playing;
    for (size_t layer = 0; goesOn() && layer < now.Layers.size(); ++layer) {
        const bool entered = now.Layers[layer].TakeEntry();
        const std::vector<int>& indices = now.Layers[layer].CurrentState().Behaviours;
        if (indices.empty()) continue;
        const AnimatorState state = now.Layers[layer].Status(now.Parameters);
        const auto tell = [&](void (StateBehaviour::*hook)(Animator&, const AnimatorState&)) {
            for (const int index : indices) {
                if (!goesOn()) return;
                if (!now.Behaviours[index]) now.Behaviours[index] = CopyRecord(graph->Behaviours[index]);
                const std::shared_ptr<StateBehaviour> behaviour = now.Behaviours[index];
                Guarded(this, [&] { (*behaviour.*hook)(*this, state); });
            }
        };
        if (entered) tell(&StateBehaviour::OnEnter);
        tell(&StateBehaviour::OnUpdate);
    }
}

void Animator::MoveRoot(float delta) {
    Playing& now = *playing;
    const bool applies = AppliesRootMotion && rootMotionHooks.empty() && graph->Travels;
    if (!applies) now.Root.Stop();
    if (!applies && rootMotionHooks.empty()) return;

    const Travel& travel = now.Frame.Root;
    const Ref<SceneObject> rig = now.Objects.Rig();
    RootMotion motion{
        .Displacement = Rotation() * (travel.Offset * (rig ? *rig : Object()).WorldScale()),
        .Turn = travel.Yaw,
        .Rotation = travel.Yaw == 0 ? Rotation() : glm::normalize(Rotation() * AngleAxis(travel.Yaw, Up))};
    if (delta > 0) motion.Velocity = motion.Displacement / delta;

    if (applies && delta > 0) now.Root.Apply(Object(), motion, now.Frame.Climbing);
    // By index, because a hook that switches the animator off and on empties the list.
    for (size_t i = 0; i < rootMotionHooks.size(); ++i) {
        const Ref<RootMotionHook> hook = rootMotionHooks[i];
        if (hook) Guarded(hook.GetHandle().Member(), [&] { hook->OnRootMotion(motion); });
    }
}

void Animator::ReachGoals() {
    IkGoals goals;
    for (size_t i = 0; i < ikHooks.size(); ++i) {
        const Ref<IkHook> hook = ikHooks[i];
        if (hook) Guarded(hook.GetHandle().Member(), [&] { hook->OnIk(goals); });
    }
    playing->Ik.Solve(*this, goals);
}

void Animator::Step() {
    if (AppliesRootMotion) playing->Root.Step();
}

}  // namespace Platform
