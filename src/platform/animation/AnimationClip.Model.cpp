/*
 * Resamples an animation of a model into a clip of evenly spaced frames. The last key time gives
 * the length, CountFrames picks a spacing that suits the keys, and each channel that has keys
 * becomes a column of values. TakeRootMotion then moves the root's translation and yaw out of the
 * columns into Root, which has to happen before Store lays the columns out as frames.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/animation/detail/Values.h"

namespace Platform {
namespace {

using Property = AnimationChannel::Property;

constexpr float FewestFramesPerSecond = 30, MostFramesPerSecond = 60;
constexpr float LeastTravel = 1e-3f;  ///< m
constexpr float LeastTurn = 0.1f;     ///< degrees

/// Evenly spaced keys fall on frames, so nothing of them is lost.
int CountFrames(const Model::Animation& animation, float length) {
    if (length <= 0) return 1;
    float closest = length;
    for (const Model::Channel& channel : animation.Channels) {
        for (size_t i = 1; i < channel.Times.size(); ++i) {
            closest = std::min(closest, channel.Times[i] - channel.Times[i - 1]);
        }
    }
    // Keys 0.1 s apart over 1 s make 10 gaps, each split into 3 by the next line, so 31 frames.
    // The floor of 1/60 s limits very dense keys and avoids a division by zero when two keys share
    // a time.
    const int gaps = std::max(1, RoundToInt(length / std::max(closest, 1 / MostFramesPerSecond)));
    return gaps * std::max(1, RoundToInt(length * FewestFramesPerSecond / gaps)) + 1;
}

// The channel must have keys, in ascending time; FromModel skips those without. Outside them the
// end values hold.
Vec4 ValueAt(const Model::Channel& channel, float time) {
    const size_t next = std::ranges::upper_bound(channel.Times, time) - channel.Times.begin();
    if (next == 0) return channel.Values.front();
    if (next == channel.Times.size()) return channel.Values.back();
    const float t = InverseLerp(channel.Times[next - 1], channel.Times[next], time);
    const Vec4 before = channel.Values[next - 1], after = channel.Values[next];
    if (channel.Target != Model::Channel::Property::Rotation) return Lerp(before, after, t);
    return Packed(Slerp(AsRotation(before), AsRotation(after), t));
}

AnimationChannel ChannelOf(const Model::Node& node, Model::Channel::Property target) {
    using enum Model::Channel::Property;
    if (target == Position) return {node.Path, Property::Position, {}, {}, Vec4(node.Local.Position, 0)};
    if (target == Scale) return {node.Path, Property::Scale, {}, {}, Vec4(node.Scale, 0)};
    return {node.Path, Property::Rotation, {}, {}, Packed(node.Local.Rotation)};
}

/// The part of a rotation that is about the vertical.
float YawOf(Vec4 rotation) {
    // A rotation and its negation give angles 360 degrees apart, which DeltaAngle evens out in
    // TakeRootMotion.
    return Degrees(2 * std::atan2(rotation.y, rotation.w));
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromModel(const Model& model, const Model::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    for (const Model::Channel& channel : animation.Channels) {
        if (!channel.Times.empty()) clip->Length = std::max(clip->Length, channel.Times.back());
    }
    clip->FrameCount = CountFrames(animation, clip->Length);

    std::vector<Column> columns;
    for (const Model::Channel& channel : animation.Channels) {
        if (channel.Times.empty()) continue;
        auto& values = columns.emplace_back(ChannelOf(model.Nodes[channel.Node], channel.Target), 0).second;
        for (int frame = 0; frame < clip->FrameCount; ++frame) {
            values.push_back(ValueAt(channel, clip->Length * InverseLerp(0, clip->FrameCount - 1, frame)));
        }
    }
    clip->TakeRootMotion(columns);
    clip->Store(std::move(columns));
    ReadKey(animation.Extras, "loop", [&](const Data& loop) { clip->Loops = loop.AsBool(); });
    ReadKey(animation.Extras, "events", [&](const Data& events) { clip->ReadEvents(events); });
    return clip;
}

void AnimationClip::TakeRootMotion(std::vector<Column>& columns) {
    Root.resize(FrameCount);
    bool tilts = false;
    for (auto& [channel, values] : columns) {
        if (channel.Path != RootName) continue;
        for (int frame = 0; frame < FrameCount; ++frame) {
            if (channel.Target == Property::Position) Root[frame].Offset = values[frame];
            if (channel.Target != Property::Rotation) continue;
            const float before = frame > 0 ? Root[frame - 1].Yaw : 0;
            // Unwraps the yaw so that turns add up: after 170, a reading of -170 is 20 further and
            // is stored as 190.
            Root[frame].Yaw = before + DeltaAngle(before, YawOf(values[frame]));
            const Quat tilt = AngleAxis(-Root[frame].Yaw, Up) * AsRotation(values[frame]);
            tilts |= Angle(tilt * Up, Up) > LeastTurn;
            values[frame] = Packed(tilt);
        }
    }
    // The position leaves the pose altogether; the rotation column stays only if some frame leans
    // by more than LeastTurn, and then without its yaw.
    std::erase_if(columns, [&](const Column& column) {
        const Property target = column.first.Target;
        return column.first.Path == RootName &&
               (target == Property::Position || (target == Property::Rotation && !tilts));
    });

    // A copy, because the first pass of the loop overwrites Root.front() with zero travel.
    const Travel start = Root.front();
    bool travels = false;
    for (Travel& travel : Root) {
        travel = start.Until(travel);
        travels |= Platform::Length(travel.Offset) > LeastTravel || std::abs(travel.Yaw) > LeastTurn;
        Climbs |= std::abs(travel.Offset.y) > LeastTravel;
    }
    // An empty Root is how TravelBetween knows that the clip stays in its place.
    if (!travels) Root.clear();
}

}  // namespace Platform
