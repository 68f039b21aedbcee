#pragma once

#include "platform/animation/detail/Blend.h"
#include "platform/core/Random.h"

namespace Platform {

/// One clip's part in a pose.
struct ClipSample {
    int Layer;
    int Clip;  ///< -1 lets what is below show through
    float Phase;
    float Weight;

    bool operator==(const ClipSample&) const = default;
};

/// What the layers of an animator have played in one frame.
struct Performance {
    std::vector<ClipSample> Samples;  ///< layer by layer
    std::vector<std::string_view> Events;
    std::vector<int> UsedTriggers;  ///< to be cleared once every layer has seen them
    Travel Root;
    float Climbing = 0;  ///< the weight of the clips whose root rises or sinks

    void Clear();
};

/// The state machine of one layer. It runs no game code and touches no object.
class LayerPlayer {
public:
    /// Goes back to before the first state was entered. The seed draws the spreads of its transitions.
    void Reset(const AnimatorGraph& newGraph, int layerIndex, std::uint64_t seed = 0);

    /// Takes at most one transition, and lets time pass.
    void Advance(float delta, std::span<const float> parameters, Performance& performance);
    void Enter(const AnimatorGraph::Transition& transition, std::span<const float> parameters);

    /// Before the first frame, this is the state that would be entered.
    AnimatorState Status(std::span<const float> parameters);
    const AnimatorGraph::State& CurrentState() const { return Layer().States[playbacks.back().State]; }
    /// True once for each time that a state was entered.
    bool TakeEntry() { return std::exchange(entered, false); }

private:
    /// A state being played. An interrupted cross-fade goes on underneath the new one, so the pose never jumps.
    struct Playback {
        int State = 0;
        double Phase = 0;    ///< in lengths; held within 0..1 unless it loops
        double Played = 0;   ///< in lengths, whichever way
        double Seconds = 0;  ///< for the clips that keep their own time
        float Length = 0;    ///< s
        float FadeLength = 0;
        float Faded = 1;
        bool Fresh = true;  ///< its very first moment has not been played yet
        AnimatorGraph::Picks Picks{};
        std::uint64_t Dice = 0;  ///< where the spreads of its transitions are drawn from
    };

    const AnimatorGraph::Layer& Layer() const { return graph->Layers[index]; }
    static const AnimatorGraph::Transition* Choose(std::span<const AnimatorGraph::Transition> transitions,
                                                   std::span<const float> parameters, double played,
                                                   std::uint64_t dice);
    void TakeTransition(std::span<const float> parameters, std::vector<int>& usedTriggers);
    Playback Begin(const AnimatorGraph::Transition& transition, std::span<const float> parameters, std::uint64_t dice);
    /// Fills `shares`, works out the playback's length, and says whether it loops.
    bool Weigh(Playback& playback, std::span<const float> parameters);
    void Play(Playback& playback, float weight, float delta, std::span<const float> parameters,
              Performance& performance);

    const AnimatorGraph* graph = nullptr;
    int index = 0;
    bool entered = false;
    RandomStream chance;
    std::vector<Playback> playbacks;  ///< the current one last
    std::vector<BlendShare> shares;
};

}  // namespace Platform
