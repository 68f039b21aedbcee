#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/AnimatorHooks.h"
#include "platform/animation/HumanBone.h"

namespace Platform {

/// Plays a graph of clips on the objects below it. While disabled it keeps its state and leaves the bones to scripts;
/// deactivating its object has the effect of Rebind.
class Animator final : public Component {
public:
    float Speed = 1;
    /// Whether the travel of the clips moves the object, or drives its dynamic body. A RootMotionHook replaces that.
    bool AppliesRootMotion = true;

    Animator();
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    const Asset<AnimatorGraph>& Graph() const { return graph; }
    /// Another graph, or none, starts afresh with its own parameters, and fades in from the pose that is showing.
    void SetGraph(Asset<AnimatorGraph> newGraph);
    /// Replaces the graph with one that plays just this clip: "People#Run".
    void PlayClip(std::string_view name);

    /// It has a graph, and its object is active.
    bool IsInitialised() const;
    /// Finds its objects again by their paths, and puts states and parameters back to their start.
    void Rebind();

    // Parameters. Unknown ones are ignored, and read as 0.

    void SetFloat(AnimatorParameter parameter, float value);
    /// Moves towards `value` for `delta` seconds; about two thirds of the way are made in `dampTime`.
    void SetFloat(AnimatorParameter parameter, float value, float dampTime, float delta = Time::Delta());
    void SetInt(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
    void ClearTrigger(AnimatorParameter parameter) { SetBool(parameter, false); }

    float GetFloat(AnimatorParameter parameter) const;
    int GetInt(AnimatorParameter parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0; }

    // States. The graph's own are layer 0, and those of its "Layers" follow.

    AnimatorState State(int layer = 0) const;
    bool IsIn(std::string_view stateName, int layer = 0) const { return State(layer).Name == stateName; }
    /// Seconds at normal speed; 0 when no clip plays.
    float ClipLength(int layer = 0) const { return State(layer).Length; }
    /// Goes to a state of any layer, by name or path, without a transition. An unknown one is an error.
    void Play(std::string_view stateName, float fadeSeconds = 0, float normalizedTime = 0);

    /// None when there is no such bone. One that has been moved elsewhere is still found, until Rebind.
    Ref<SceneObject> Bone(HumanBone bone) const;

private:
    friend class Animations;
    struct Playing;

    void OnEnabled() override;
    void OnDisabled() override;

    /// What is playing, after catching up with any deactivation.
    Playing& Current() const;
    void Restart() const;
    OrderedMap<std::string, float> DescribeParameters() const;

    /// With `passesTime` off, it only catches up on a frame whose animation it has missed.
    void Update(bool passesTime);
    void TellBehaviours(FunctionRef<bool()> goesOn);
    void MoveRoot(float delta);
    void ReachGoals();
    void Step();

    Asset<AnimatorGraph> graph;
    std::string clipName;  ///< when the graph was made by PlayClip
    std::unique_ptr<Playing> playing;
    // Gathered anew in each frame.
    std::vector<Ref<RootMotionHook>> rootMotionHooks;
    std::vector<Ref<IkHook>> ikHooks;
    std::int64_t updatedInFrame = -1;
};

}  // namespace Platform
