/*
 * Steers one run of an animation graph: sets its parameters, enters its states, finds bones, and
 * puts everything back to the start when the graph or the object's life changes. The run lives in
 * one Playing object. Current hands it out after comparing its Life with the object's count of
 * deactivations, and calls Restart when they differ. Restart sizes the lists of parameters,
 * behaviours and layers to the graph, so an index found in the graph also fits the run. Code that
 * touches parameters, layers or bones therefore goes through Current first.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animations.h"
#include "platform/animation/detail/Playing.h"

namespace Platform {

namespace {

/// Keeps the result of a division by zero from spreading through the pose.
constexpr float LargestParameter = 1e9f;

}  // namespace

Animator::Animator() : playing(std::make_unique<Playing>()) {}
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("Graph", &Animator::Graph, &Animator::SetGraph);
    fields.Add(
        "Clip", [](Animator& self) { return self.clipName; },
        [](Animator& self, const std::string& name) {
            // An animator whose graph was set directly reports an empty clip name, and writing
            // that back must not replace the graph.
            if (!name.empty()) self.PlayClip(name);
        });
    fields.Add("Speed", &Animator::Speed);
    fields.Add("AppliesRootMotion", &Animator::AppliesRootMotion);
    fields.Watch(
        "state", [](Animator& self) { return self.State().Name; },
        [](Animator& self, const std::string& name) { self.Play(name); });
    fields.Watch(
        "time", [](Animator& self) { return self.State().NormalizedTime; },
        [](Animator& self, float time) { self.Play(self.State().Name, 0, time); });
    fields.Watch("layers", [](Animator& self) {
        OrderedMap<std::string, std::string> states;
        // Layer 0 is left out because "state" already shows it.
        for (int layer = 1; self.graph && layer < std::ssize(self.graph->Layers); ++layer) {
            states[self.graph->Layers[layer].Name] = self.State(layer).Name;
        }
        return states;
    });
    fields.Watch("parameters", &Animator::DescribeParameters, [](Animator& self, const auto& values) {
        for (const auto& [name, value] : values) self.SetFloat(name, value);
    });
    fields.Method("PlayClip", &Animator::PlayClip);
    fields.Method("Rebind", &Animator::Rebind);
}

OrderedMap<std::string, float> Animator::DescribeParameters() const {
    OrderedMap<std::string, float> named;
    const std::vector<float>& values = Current().Parameters;
    // Restart stores one value for each parameter of the graph, in the same order, and none
    // without a graph, so a null graph is never read here.
    for (size_t i = 0; i < values.size(); ++i) named.Append(graph->Parameters[i].Name, values[i]);
    return named;
}

void Animator::OnEnabled() {
    Animations::Current().animators.Add(*this);
    playing->Objects.Distrust();
    rootMotionHooks.clear();
    ikHooks.clear();
}

void Animator::OnDisabled() {
    Animations::Current().animators.Remove(*this);
    playing->Root.Stop();
}

void Animator::SetGraph(Asset<AnimatorGraph> newGraph) {
    if (newGraph == graph) return;
    // Asked before the graph changes, since Restart clears both flags.
    const bool isShowing = IsLive() && (Current().IsBound || Current().FadesIn);
    graph = std::move(newGraph);
    clipName.clear();
    Restart();
    // Set after Restart, which would switch it off again.
    playing->FadesIn = isShowing;
}

void Animator::PlayClip(std::string_view name) {
    Data written;
    written["Fade"] = 0;
    written["States"]["Clip"] = name;
    SetGraph(Asset(AnimatorGraph::FromData(written)));
    // SetGraph clears the clip name, so it can only be set afterwards.
    clipName = written["States"]["Clip"].AsText();
}

bool Animator::IsInitialised() const {
    return graph && Object().IsActive();
}

void Animator::Rebind() {
    Restart();
}

Animator::Playing& Animator::Current() const {
    // A deactivation takes effect here, at the next use, and not at the moment it happens.
    if (playing->Life != Object().Deactivations()) Restart();
    return *playing;
}

void Animator::Restart() const {
    Playing& now = *playing;
    now.Life = Object().Deactivations();
    ++now.Restarts;
    now.IsBound = now.FadesIn = false;
    now.Bones.fill(nullptr);
    now.Root.Stop();
    now.Parameters.clear();
    now.Behaviours.clear();
    now.Layers.resize(graph ? graph->Layers.size() : 0);
    // With no graph the lists stay empty: State then returns a default, and Play finds nothing and
    // throws.
    if (!graph) return;
    for (const AnimatorGraph::Parameter& parameter : graph->Parameters) now.Parameters.push_back(parameter.Default);
    now.Behaviours.resize(graph->Behaviours.size());
    // Each animator, and each life of it, draws its own chances, so that a crowd started at once soon differs.
    const auto seed = static_cast<std::uint64_t>(Object().Id()) << 32 | static_cast<std::uint32_t>(now.Restarts) << 4;
    // The object's id fills the upper half of the seed and the restarts the lower, shifted to
    // leave 16 values for the layers. Object 7 at restart 3 gives layer 2 the seed (7 << 32) + 48
    // + 2.
    for (int layer = 0; layer < std::ssize(now.Layers); ++layer) now.Layers[layer].Reset(*graph, layer, seed + layer);
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    const int index = graph ? graph->FindParameter(parameter) : -1;
    if (index >= 0)
        Current().Parameters[index] = std::isnan(value) ? 0 : Clamp(value, -LargestParameter, LargestParameter);
}

void Animator::SetFloat(AnimatorParameter parameter, float value, float dampTime, float delta) {
    // It arrives in the end, so that a blend comes to rest on one clip and a test for equality can hold.
    constexpr float NearEnough = 1e-4f;
    // The distance still to go shrinks exponentially. From 0 towards 10, with dampTime and delta
    // both 0.1, about -3.68 is left, so 6.32 is stored. Without a dampTime the value jumps.
    const float left = dampTime > 0 ? (GetFloat(parameter) - value) * std::exp(-delta / dampTime) : 0;
    SetFloat(parameter, std::abs(left) > NearEnough ? value + left : value);
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    const int index = graph ? graph->FindParameter(parameter) : -1;
    return index < 0 ? 0 : Current().Parameters[index];
}

AnimatorState Animator::State(int layer) const {
    Playing& now = Current();
    return layer >= 0 && layer < std::ssize(now.Layers) ? now.Layers[layer].Status(now.Parameters) : AnimatorState();
}

void Animator::Play(std::string_view stateName, float fadeSeconds, float normalizedTime) {
    Playing& now = Current();
    for (size_t layer = 0; layer < now.Layers.size(); ++layer) {
        const std::vector<AnimatorGraph::State>& states = graph->Layers[layer].States;
        for (int i = 0; i < std::ssize(states); ++i) {
            // Layers and their states are searched in order and the first match wins, so a plain
            // name shared by two groups leads to the earlier state. Just the layer that holds it
            // changes.
            if (states[i].Name != stateName && states[i].Path != stateName) continue;
            return now.Layers[layer].Enter({.Target = i, .Fade = fadeSeconds, .Offset = normalizedTime},
                                           now.Parameters);
        }
    }
    throw Error("the animator of {} has no state \"{}\"", Object().Path(), stateName);
}

Ref<SceneObject> Animator::Bone(HumanBone bone) const {
    // A reference into the cache, so the search below fills the slot itself. A bone that was not
    // found leaves it empty and is looked for again on the next call.
    Ref<SceneObject>& found = Current().Bones[static_cast<int>(bone)];
    if (found) return found;
    // Through the hips, which may have been carried off.
    const Ref<SceneObject> top = bone == HumanBone::Hips ? Ref(&Object()) : Bone(HumanBone::Hips);
    if (top) found = top->FindDescendant(BoneName(bone));
    return found;
}

}  // namespace Platform
