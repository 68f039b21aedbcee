/*
 * Mixes clip samples into one value per channel, layer by layer from the bottom up. Layer 0
 * replaces the pose, with the rest pose filling its gaps, and each higher layer is mixed
 * separately by MixLayer and then laid over the result through its mask by Overlay. The first
 * RotationParents.size() channels are rotations, summed with matching signs and then normalized,
 * and the others are plain weighted sums. Overlay keeps its buffers in static vectors, so calls
 * must not overlap.
 */
#include "platform/animation/detail/Mixer.h"

#include "platform/animation/detail/Values.h"

namespace Platform {
namespace {

using Graph = AnimatorGraph;

void AddRotation(Vec4& sum, Vec4 rotation, float weight) {
    // A rotation and its negative mean the same turn, so the sign is matched to the sum; otherwise
    // the two would cancel out.
    sum += rotation * std::copysign(weight, Dot(sum, rotation));
}

void AddValue(const Graph& graph, std::span<Vec4> sum, size_t channel, Vec4 value, float weight) {
    if (channel < graph.RotationParents.size()) return AddRotation(sum[channel], value, weight);
    sum[channel] += value * weight;
}

void AddClip(const Graph::Clip& clip, float phase, float weight, std::span<Vec4> sum) {
    const AnimationClip& source = *clip.Source;
    const int count = static_cast<int>(clip.Channels.size());
    // With 31 frames, phase 0.55 gives place 16.5: halfway from frame 16 to 17. Phase 1 lands on
    // frame 30, which then serves as its own successor, so nothing past the end is read.
    const float place = phase * (source.FrameCount - 1);
    const int frame = static_cast<int>(place);
    const Vec4* before = source.Values.data() + frame * count;
    const Vec4* after = frame + 1 < source.FrameCount ? before + count : before;
    const float t = place - frame;
    for (int i = 0; i < clip.Rotations; ++i)
        AddRotation(sum[clip.Channels[i]], LerpUnclamped(before[i], after[i], t), weight);
    for (int i = clip.Rotations; i < count; ++i)
        sum[clip.Channels[i]] += LerpUnclamped(before[i], after[i], t) * weight;
}

/// `below` shows through empty states, and `unkeyed` fills the channels that a clip leaves alone.
void MixLayer(const Graph& graph, std::span<const ClipSample> samples, std::span<const Vec4> below,
              std::span<const Vec4> unkeyed, std::span<Vec4> sum) {
    // Clearing comes first, so `sum` must not share memory with `below` or `unkeyed`.
    std::ranges::fill(sum, Vec4(0));
    for (const ClipSample& sample : samples) {
        if (sample.Clip < 0) {
            for (size_t i = 0; i < sum.size(); ++i) AddValue(graph, sum, i, below[i], sample.Weight);
            continue;
        }
        const Graph::Clip& clip = graph.Clips[sample.Clip];
        AddClip(clip, sample.Phase, sample.Weight, sum);
        // Without this, a position that only one of two equally weighted clips moves would shrink
        // to half.
        for (const int channel : clip.Missing) AddValue(graph, sum, channel, unkeyed[channel], sample.Weight);
    }
    for (Vec4& rotation : sum.first(graph.RotationParents.size())) rotation = glm::normalize(rotation);
}

/// How the animated bones above a channel turn it, all together.
Quat TurnAbove(const Graph& graph, std::span<const Vec4> pose, int channel) {
    const int parent = graph.RotationParents[channel];
    return parent < 0 ? NoRotation : TurnAbove(graph, pose, parent) * AsRotation(pose[parent]);
}

void Overlay(const Graph& graph, std::span<const ClipSample> samples, std::span<const Vec4> rest,
             std::span<Vec4> pose) {
    if (std::ranges::all_of(samples, [](const ClipSample& sample) { return sample.Clip < 0; })) return;
    const Graph::Layer& layer = graph.Layers[samples.front().Layer];
    static std::vector<Vec4> unkeyed, own;
    own.resize(pose.size());
    unkeyed.assign(pose.begin(), pose.end());
    for (const int channel : layer.Steadied) {
        // The layer's own chain above a steadied channel starts from rest, so the lower layers
        // don't leak into the comparison below.
        for (int above = channel; (above = graph.RotationParents[above]) >= 0;) unkeyed[above] = rest[above];
    }
    MixLayer(graph, samples, pose, unkeyed, own);
    for (const int channel : layer.Steadied) {
        // Makes the channel face as the layer has it although the bones above stand as in `pose`.
        // If those are turned by 30 degrees where the layer has 0, the channel turns back by 30.
        const Quat correction = Inverse(TurnAbove(graph, pose, channel)) * TurnAbove(graph, own, channel);
        own[channel] = Packed(correction * AsRotation(own[channel]));
    }
    for (size_t i = 0; i < pose.size(); ++i) MixChannel(graph, i, pose[i], own[i], layer.Mask[i]);
}

}  // namespace

void MixPose(const Graph& graph, std::span<const ClipSample> samples, std::span<const Vec4> rest,
             std::span<Vec4> pose) {
    while (!samples.empty()) {
        const int layer = samples.front().Layer;
        // Counts over all that is left but takes the samples from the front, so those of one layer
        // must stand together.
        const size_t count = std::ranges::count(samples, layer, &ClipSample::Layer);
        layer == 0 ? MixLayer(graph, samples.first(count), rest, rest, pose)
                   : Overlay(graph, samples.first(count), rest, pose);
        samples = samples.subspan(count);
    }
}

void MixChannel(const Graph& graph, size_t channel, Vec4& value, Vec4 towards, float weight) {
    // Full weight copies the value exactly, and a weight of 0 leaves it untouched.
    if (weight == 1) {
        value = towards;
    } else if (weight > 0) {
        value = channel < graph.RotationParents.size() ? MixRotations(value, towards, weight)
                                                       : Lerp(value, towards, weight);
    }
}

}  // namespace Platform
