/*
 * Runs the state machine of one layer and turns it into weighted clip samples, events and root
 * movement. Advance lets TakeTransition enter a new state if one is due, then plays the stack of
 * playbacks from the newest down, each taking its share of the weight that those above it leave.
 * Play moves a playback's clocks on, has Weigh refill the common `shares` buffer, and appends to
 * the Performance without clearing it. Reset must come first, as it sets the graph, and after a
 * state is entered no other transition is taken until TakeEntry has been called.
 */
#include "platform/animation/detail/LayerPlayer.h"

namespace Platform {
namespace {

using Graph = AnimatorGraph;
using Motion = Graph::Motion;

constexpr float LengthOfStill = 1;         ///< s, by which time counts in a state that has no length
constexpr double MostLengthsPerFrame = 4;  ///< a wild speed must not raise events without end
constexpr size_t UsualPlaybacks = 4, UsualShares = 8;

/// A stretch of a clip, in lengths.
struct Stretch {
    double From, To;
    bool Loops;
    // False when the stretch carries on from an earlier one, so that an event exactly on the seam
    // is raised once and not twice.
    bool IncludesStart;

    // Wraps a looping phase into one round: 2.25 gives 0.25, and -0.25 gives 0.75.
    float EndPhase() const { return static_cast<float>(Loops ? To - std::floor(To) : To); }
};

void GatherEvents(std::span<const AnimationEvent> events, const Stretch& stretch, std::vector<std::string_view>& out) {
    if (events.empty()) return;
    const bool forward = stretch.To >= stretch.From;
    const double low = std::min(stretch.From, stretch.To), high = std::max(stretch.From, stretch.To);
    const size_t first = out.size();
    // The extra round below is for an event at phase 1 when time runs backwards onto a boundary:
    // from 1.2 to 1.0 it is found as round 0 plus 1.
    const double firstRound = stretch.Loops ? std::floor(low) - 1 : 0, lastRound = stretch.Loops ? std::floor(high) : 0;
    for (double round = firstRound; round <= lastRound; ++round) {
        for (const AnimationEvent& event : events) {
            const double at = round + event.Phase;
            const bool endsRoundBefore = stretch.Loops && event.Phase == 1;
            // The starting point counts only for a fresh stretch, and even then an event at phase
            // 1 is left out when looping, since it belongs to the end of a round that was not
            // played. A stretch of no length that isn't fresh raises nothing.
            const bool passed =
                at == stretch.From ? stretch.IncludesStart && !endsRoundBefore : at >= low && at <= high;
            if (passed) out.push_back(event.Method);
        }
    }
    // Rounds were walked upwards, so backward play needs the reverse order. What earlier calls put
    // into `out` stays as it was.
    if (!forward) std::reverse(out.begin() + first, out.end());
}

/// What one clip plays while its state plays `whole`, or goes through `seconds`.
Stretch StretchOf(const Motion& leaf, float clipLength, Stretch whole, std::pair<double, double> seconds) {
    if (clipLength == 0) return {0, 0, false, whole.IncludesStart};
    if (leaf.OwnTime) {
        // Turns seconds into lengths of this clip: at speed 1, a clip of 2 s that goes from 3 s to
        // 3.5 s plays 1.5 to 1.75.
        const float rate = leaf.Speed / clipLength;
        return {seconds.first * rate, seconds.second * rate, true, whole.IncludesStart};
    }
    // A negative speed mirrors the phase, so 0.25 to 0.5 becomes 0.75 to 0.5. A clip that doesn't
    // loop stays at its end while a looping state runs on.
    const auto own = [&](double phase) {
        if (!leaf.Loops) phase = Clamp(phase, 0, 1);
        return leaf.Speed < 0 ? 1 - phase : phase;
    };
    return {own(whole.From), own(whole.To), leaf.Loops, whole.IncludesStart};
}

float SpeedOf(const Graph::State& state, std::span<const float> parameters) {
    return state.SpeedParameter < 0 ? state.Speed : state.Speed * parameters[state.SpeedParameter];
}

/// 0 up to 1, the same for the same dice and transition.
float Roll(std::uint64_t dice, size_t transition) {
    // Depends on nothing but its arguments, so a transition's waiting time stays the same from
    // frame to frame. A new draw each frame would let it fire on the first low number.
    return RandomStream(dice + transition).Value();
}

Graph::Picks PicksOf(const Graph::State& state, std::span<const float> parameters) {
    Graph::Picks picks{};
    for (size_t i = 0; i < state.PickedBy.size(); ++i) picks[i] = parameters[state.PickedBy[i]];
    return picks;
}

}  // namespace

void Performance::Clear() {
    Samples.clear();
    Events.clear();
    UsedTriggers.clear();
    Root = {};
    Climbing = 0;
}

// Keeps a pointer to the graph, which must therefore outlive its use here.
void LayerPlayer::Reset(const Graph& newGraph, int layerIndex, std::uint64_t seed) {
    graph = &newGraph;
    index = layerIndex;
    chance = RandomStream(seed);
    entered = false;
    playbacks.clear();
    playbacks.reserve(UsualPlaybacks);
    shares.reserve(UsualShares);
}

void LayerPlayer::Advance(float delta, std::span<const float> parameters, Performance& performance) {
    TakeTransition(parameters, performance.UsedTriggers);
    float left = 1;
    size_t oldestShown = 0;
    // With the newest two playbacks both half faded in over a full one, the weights are 0.5, 0.25
    // and 0.25. They add up to 1 because the bottom playback is fully faded in.
    for (size_t i = playbacks.size(); i-- > 0;) {
        Playback& playback = playbacks[i];
        // Begin sets Faded below 1 only for a fade longer than 0, so this doesn't divide by zero.
        if (playback.Faded < 1) playback.Faded = std::min(1.f, playback.Faded + std::abs(delta) / playback.FadeLength);
        const float weight = left * SmoothStep(0, 1, playback.Faded);
        left -= weight;
        // One that has just faded out still plays this frame, for the sake of its events.
        Play(playback, weight, delta, parameters, performance);
        if (playback.Faded == 1) oldestShown = std::max(oldestShown, i);
    }
    // Whatever lies below the newest fully faded playback is hidden by it. That one stays, as the
    // new bottom of the stack.
    playbacks.erase(playbacks.begin(), playbacks.begin() + oldestShown);
}

const Graph::Transition* LayerPlayer::Choose(std::span<const Graph::Transition> transitions,
                                             std::span<const float> parameters, double played, std::uint64_t dice) {
    const auto holds = [&](const Graph::Test& test) { return test.Holds(parameters[test.Parameter]); };
    for (size_t i = 0; i < transitions.size(); ++i) {
        const Graph::Transition& transition = transitions[i];
        const double after = transition.After + transition.AfterSpread * Roll(dice, i);
        if (played < after || !std::ranges::all_of(transition.Tests, holds)) continue;
        if (transition.Target >= 0) return &transition;
        // A transition without a target is a barrier: when it holds, the next Overrules entries
        // are skipped. At index 2 with 3 of them, the search goes on at index 6.
        i += transition.Overrules;
    }
    return nullptr;
}

void LayerPlayer::TakeTransition(std::span<const float> parameters, std::vector<int>& usedTriggers) {
    const auto take = [&](const Graph::Transition& transition) {
        Enter(transition, parameters);
        for (const Graph::Test& test : transition.Tests) {
            if (graph->Parameters[test.Parameter].Type == Graph::Parameter::Kind::Trigger)
                usedTriggers.push_back(test.Parameter);
        }
    };
    // The infinite time played satisfies any waiting time, so only the tests decide. The result is
    // used unchecked, so Entry must hold a way that passes whatever the parameters are.
    if (playbacks.empty()) return take(*Choose(Layer().Entry, parameters, Infinity, 0));
    if (entered) return;

    const Playback& current = playbacks.back();
    const Graph::State& state = CurrentState();
    if (const Graph::Transition* transition = Choose(state.Transitions, parameters, current.Played, current.Dice)) {
        take(*transition);
    } else if (state.RepickFade && !PicksAgree(state.Plays, current.Picks, PicksOf(state, parameters))) {
        // Enters the same state again with picks from the present parameters, while the playback
        // with the old picks fades out underneath. It has no tests, so it uses up no triggers.
        take({.Target = current.State, .Fade = *state.RepickFade});
    }
}

void LayerPlayer::Enter(const Graph::Transition& transition, std::span<const float> parameters) {
    const Playback playback = Begin(transition, parameters, chance.Next());
    // Without a fade the older playbacks would be hidden at once. Begin has to run before this,
    // because a transition in step reads the phase of the last one.
    if (playback.Faded == 1) playbacks.clear();
    playbacks.push_back(playback);
    entered = true;
}

LayerPlayer::Playback LayerPlayer::Begin(const Graph::Transition& transition, std::span<const float> parameters,
                                         std::uint64_t dice) {
    const Graph::State& state = Layer().States[transition.Target];
    // The offset's roll comes after those of the state's own transitions.
    const float offset = transition.Offset + transition.OffsetSpread * Roll(dice, state.Transitions.size());
    Playback playback{.State = transition.Target, .Played = offset, .Picks = PicksOf(state, parameters), .Dice = dice};
    if (!playbacks.empty()) {
        // Takes over only the place within the round: 3.25 adds 0.25.
        if (transition.InStep) playback.Played += playbacks.back().Phase - std::floor(playbacks.back().Phase);
        playback.FadeLength = transition.Fade;
        playback.Faded = transition.Fade > 0 ? 0 : 1;
    }
    const bool loops = Weigh(playback, parameters);
    // At negative speed a state starts from the far end, so an offset of 0.2 gives phase 0.8.
    // Weigh has to come first, since Seconds needs the Length it sets.
    playback.Phase = SpeedOf(state, parameters) < 0 ? 1 - playback.Played : playback.Played;
    if (!loops) playback.Phase = Clamp(playback.Phase, 0, 1);
    playback.Seconds = playback.Phase * playback.Length;
    return playback;
}

// The preview rolls from a copy of `chance`, so asking doesn't alter what is drawn later. It does
// overwrite `shares`.
AnimatorState LayerPlayer::Status(std::span<const float> parameters) {
    // Before the first state is entered, what entering it will draw, so that its time reads the same after.
    const Playback current = playbacks.empty() ? Begin(*Choose(Layer().Entry, parameters, Infinity, 0), parameters,
                                                       RandomStream(chance).Next())
                                               : playbacks.back();
    return {Layer().States[current.State].Name, static_cast<float>(current.Played), current.Length};
}

bool LayerPlayer::Weigh(Playback& playback, std::span<const float> parameters) {
    WeighMotion(Layer().States[playback.State].Plays, parameters, playback.Picks, shares);
    // The clips of a blend share one phase, so that left feet fall together, and take their mean length for it.
    struct Mean {
        float Sum = 0, Weight = 0;
    } paced, unpaced;
    bool loops = false;
    for (const auto& [leaf, weight] : shares) {
        if (leaf->Type != Motion::Kind::Clip) continue;
        const float length = graph->Clips[leaf->Clip].Source->Length / std::abs(leaf->Speed);
        if (length == 0) continue;
        Mean& mean = leaf->OwnTime ? unpaced : paced;
        // A walk of 1 s at weight 0.75 and a run of 0.6 s at 0.25 give 0.9 s. Clips that keep
        // their own time count only if no other clip has weight.
        mean.Sum += length * weight;
        mean.Weight += weight;
        loops |= leaf->Loops;
    }
    const Mean& mean = paced.Weight > 0 ? paced : unpaced;
    playback.Length = mean.Weight > 0 ? mean.Sum / mean.Weight : 0;
    return loops;
}

void LayerPlayer::Play(Playback& playback, float weight, float delta, std::span<const float> parameters,
                       Performance& performance) {
    const Graph::State& state = Layer().States[playback.State];
    const bool loops = Weigh(playback, parameters);
    const double length = playback.Length > 0 ? playback.Length : LengthOfStill;
    const double step =
        Clamp(double{delta} * SpeedOf(state, parameters) / length, -MostLengthsPerFrame, MostLengthsPerFrame);
    // The phase of a looping state is left unwrapped, so that GatherEvents can see each round it
    // crosses. Fresh is used up here, and later frames leave out their starting point.
    const Stretch whole{playback.Phase, loops ? playback.Phase + step : Clamp(playback.Phase + step, 0, 1), loops,
                        std::exchange(playback.Fresh, false)};
    const std::pair seconds{playback.Seconds, playback.Seconds + step * length};
    playback.Phase = whole.To;
    playback.Seconds = seconds.second;
    // Counts upwards in either direction and goes on after a state that doesn't loop has reached
    // its end, so transitions that wait still come due.
    playback.Played += std::abs(step);
    GatherEvents(state.Events, whole, performance.Events);

    // Only the strongest clip of a blend raises events, or a walk and a run would both sound each step.
    const BlendShare* strongest = &*std::ranges::max_element(shares, {}, &BlendShare::Weight);
    for (const BlendShare& share : shares) {
        const float part = share.Weight * weight;
        if (share.Leaf->Type != Motion::Kind::Clip) {
            if (part > 0) performance.Samples.push_back({index, -1, 0, part});
            continue;
        }
        const AnimationClip& clip = *graph->Clips[share.Leaf->Clip].Source;
        const Stretch stretch = StretchOf(*share.Leaf, clip.Length, whole, seconds);
        if (&share == strongest) GatherEvents(clip.Events, stretch, performance.Events);
        // Comes after the events, because a playback that has just been covered has weight 0 and
        // still raises them.
        if (part == 0) continue;
        performance.Samples.push_back({index, share.Leaf->Clip, stretch.EndPhase(), part});
        // Only the bottom layer moves the root.
        if (index > 0) continue;
        const Travel travel = clip.TravelBetween(stretch.From, stretch.To);
        performance.Root.Offset += travel.Offset * part;
        performance.Root.Yaw += travel.Yaw * part;
        if (clip.Climbs && stretch.From != stretch.To) performance.Climbing += part;
    }
}

}  // namespace Platform
