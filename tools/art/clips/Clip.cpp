/*
 * Turns key poses into a pose for any moment, and that into evenly spaced bone keys for a model.
 * Sample blends the two keys round a time, with SlopeAt carrying the motion through keys that
 * flow. The conversion to Clip adds travel and lag on top, and Baked then solves the skeleton at
 * each step.
 */
#include "art/clips/Clip.h"

namespace Art {
namespace {

// Keys a second. A quick clip gets more, or a foot would cut the corners between them.
constexpr float SlowKeyRate = 20, QuickKeyRate = 60;
constexpr float LongestQuickClip = 1.5f;  ///< s

/// Change per second as the body flows through a key.
Posture SlopeAt(const KeyPoses& clip, size_t index) {
    const std::vector<Key>& keys = clip.Keys;
    const size_t last = keys.size() - 1;
    if (!clip.Loop && (index == 0 || index == last)) return {};
    // A loop's first and last keys are one pose, so either looks back to the last segment and on
    // to the first. Each difference stays inside its segment, so full turns between the two ends
    // do no harm.
    const size_t in = index == 0 ? last : index, out = index == last ? 1 : index + 1;
    const auto rests = [&](size_t segment, Ease slowEnd) {
        return keys[segment].Arrival == Ease::Smooth || keys[segment].Arrival == slowEnd;
    };
    // The body stands still at this key if the segment before ends slowly or the one after starts
    // slowly.
    if (rests(in, Ease::Out) || rests(out, Ease::In)) return {};
    const float seconds = keys[in].Time - keys[in - 1].Time + keys[out].Time - keys[out - 1].Time;
    return (keys[in].Body - keys[in - 1].Body + keys[out].Body - keys[out - 1].Body) * (1 / seconds);
}

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Linear: return t;
        default: return SmoothStep(0, 1, t);
    }
}

Posture Sample(const KeyPoses& clip, float time) {
    const std::vector<Key>& keys = clip.Keys;
    // The lag asks for times before the start: a loop of 1.2 s with a lag of .12 begins with the
    // pose at 1.08.
    if (clip.Loop && time < 0) time += keys.back().Time;
    // Leaving out the first and last keys from the search keeps `next` between 1 and the last
    // index, so both neighbours exist. There must be at least two keys.
    const size_t next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::Time) - keys.begin();
    const Key &from = keys[next - 1], &to = keys[next];
    const float t = InverseLerp(from.Time, to.Time, time), span = to.Time - from.Time;
    const Posture eased = from.Body + (to.Body - from.Body) * Eased(to.Arrival, t);
    if (to.Arrival != Ease::Flow) return eased;
    // Together with the smooth step in `eased`, this makes a cubic Hermite curve, which passes
    // each key at the slope found there.
    return eased + (SlopeAt(clip, next - 1) * (1 - t) - SlopeAt(clip, next) * t) * (span * t * (1 - t));
}

/// A value that never changes needs only one key.
template <class Value>
void Thin(std::vector<Value>& keys) {
    if (std::ranges::count(keys, keys.front()) == std::ssize(keys)) keys.resize(1);
}

}  // namespace

Clip Clip::Mirrored(std::string name) const {
    return {std::move(name), Duration, Loop, [at = At](float seconds) { return at(seconds).Mirrored(); }, Events};
}

Model::Animation Clip::Baked() const {
    Model::Animation animation{Name, Duration, std::vector<Model::Track>(BoneCount)};
    // A clip of 1.5 s still counts as quick and gets 90 steps, so 91 keys; one of 2 s gets 40
    // steps. The duration must be above zero.
    const int steps = CeilToInt(Duration * (Duration > LongestQuickClip ? SlowKeyRate : QuickKeyRate));
    for (int step = 0; step <= steps; ++step) {
        const BonePoses poses = Solve(At(Duration * step / steps));
        for (int bone = 0; bone < BoneCount; ++bone) {
            Model::Track& track = animation.Tracks[bone];
            track.NodeIndex = bone;
            if (bone == Rig || bone == Hips) track.Positions.push_back(poses[bone].Position);
            const Quat rotation = poses[bone].Rotation;
            // A quaternion and its negative are the same rotation, but blending between opposite
            // signs would take the long way round.
            track.Rotations.push_back(step > 0 && glm::dot(rotation, track.Rotations.back()) < 0 ? -rotation
                                                                                                 : rotation);
        }
    }
    for (Model::Track& track : animation.Tracks) Thin(track.Rotations);

    animation.Extras["loop"] = Loop;
    for (const Event& event : Events)
        animation.Extras["events"].Append(Data::Map{{"time", event.Time}, {"call", event.Call}});
    return animation;
}

KeyPoses::operator Clip() const {
    // The key poses are copied into the function, so the clip can outlive them.
    const auto at = [clip = *this](float seconds) {
        Posture posture = Sample(clip, seconds);
        posture.Travel += clip.Velocity * seconds;
        const Posture earlier = Sample(clip, seconds - clip.Lag);
        posture.Gaze = earlier.Gaze;
        for (Arm Posture::*arm : {&Posture::LeftArm, &Posture::RightArm}) {
            (posture.*arm).Elbow = (earlier.*arm).Elbow;
            (posture.*arm).Wrist = (earlier.*arm).Wrist;
        }
        return posture;
    };
    return {Name, Keys.back().Time, Loop, at, Events};
}

}  // namespace Art
