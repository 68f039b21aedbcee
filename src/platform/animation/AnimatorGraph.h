#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/StateBehaviour.h"

namespace Platform {

/// The states of an animator and the ways between them, from a `*.animator.json` file (see docs/animation.md). Groups
/// and included graphs are gone by now: each layer is a flat list of states, and names have become indices.
struct AnimatorGraph {
    static constexpr std::array Endings{".animator.json"};

    /// By how many different parameters one state can pick its clips.
    static constexpr int MostPicks = 4;
    using Picks = std::array<float, MostPicks>;

    struct Parameter {
        enum class Kind { Float, Int, Bool, Trigger };

        std::string Name;
        Kind Type = Kind::Float;
        float Default = 0;
    };

    struct Test {
        enum class Is { Equal, Unequal, Less, AtMost, Greater, AtLeast };

        int Parameter = 0;
        Is Comparison = Is::Unequal;
        float Value = 0;

        bool Holds(float actual) const;
    };

    struct Transition {
        int Target = 0;           ///< -1 for one that leads to where the state already is
        int Overrules = 0;        ///< how many of the following ones that one then rules out
        std::vector<Test> Tests;  ///< all must hold
        float After = 0;          ///< the normalised time that the state must have reached
        float Fade = 0;           ///< s
        float Offset = 0;         ///< the normalised time at which the target starts
        bool InStep = false;      ///< the target goes on from the phase of the state that it replaces
        /// Up to this much more of `After` and of `Offset`, drawn anew each time: people side by side then keep
        /// out of step.
        float AfterSpread = 0, OffsetSpread = 0;
    };

    /// A clip, or a choice or mixture of other motions.
    struct Motion {
        enum class Kind { Nothing, Clip, Pick, Blend1D, Blend2D };

        Kind Type = Kind::Nothing;
        int Clip = 0;
        float Speed = 1;  ///< of a clip; backwards when negative
        bool Loops = false;
        bool OwnTime = false;  ///< a clip that stays in place among others that travel does not set their pace
        int X = 0, Y = 0;      ///< the parameters of a blend; for a pick, X counts in the state's PickedBy
        std::vector<Vec2> Points;
        std::vector<Motion> Parts;  ///< one for each point
    };

    struct State {
        std::string Name;
        std::string Path;  ///< "Vehicle/GetIn"
        Motion Plays;
        float Speed = 1;
        int SpeedParameter = -1;
        std::vector<int> PickedBy;
        std::optional<float> RepickFade;  ///< s; set for a state that starts over when its pick changes
        std::vector<int> Behaviours;
        std::vector<AnimationEvent> Events;
        std::vector<Transition> Transitions;  ///< the first that can be taken wins
    };

    struct Layer {
        std::string Name;
        std::vector<State> States;
        std::vector<Transition> Entry;  ///< the last has no tests
        std::vector<float> Mask;        ///< one weight for each channel; empty on the first layer
        /// The rotations at the top of the mask that ignore how the layers below turn their parents.
        std::vector<int> Steadied;
    };

    struct Clip {
        std::shared_ptr<const AnimationClip> Source;
        std::vector<int> Channels;  ///< the graph's channel for each of the clip's
        int Rotations = 0;          ///< how many of these, from the front, are rotations
        std::vector<int> Missing;   ///< the graph's channels that the clip leaves alone
    };

    bool RealTime = false;  ///< runs on unscaled time
    bool Travels = false;   ///< some clip has root motion
    float Fade = 0.2f;      ///< s, for a transition that names none
    std::vector<Parameter> Parameters;
    std::vector<AnimatorParameter> ParameterIds;
    std::vector<Layer> Layers;
    std::vector<Clip> Clips;
    std::vector<AnimationChannel> Channels;  ///< of all clips, rotations first
    std::vector<int> RotationParents;        ///< for each rotation, the nearest one above it, or -1
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;

    static std::shared_ptr<AnimatorGraph> Load(const AssetFile& file);
    static std::shared_ptr<AnimatorGraph> FromData(const Data& data);

    /// -1 when there is none.
    int FindParameter(AnimatorParameter id) const;
};

}  // namespace Platform
