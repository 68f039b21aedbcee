/*
 * Loads clips, lays their values out for playback and answers how far a clip's root moves between
 * two phases. Load picks FromKeys or FromModel by the file's ending; both set Length before
 * ReadEvents and FrameCount before Store, which need them. Pieces of root motion are joined with
 * Then and taken apart with Until.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/detail/Values.h"

namespace Platform {
namespace {

Vec3 Turned(Vec3 offset, float yaw) {
    if (yaw == 0) return offset;
    const float sin = std::sin(Radians(yaw)), cos = std::cos(Radians(yaw));
    return {offset.x * cos + offset.z * sin, offset.y, offset.z * cos - offset.x * sin};
}

}  // namespace

Travel Travel::Then(const Travel& next) const {
    return {Offset + Turned(next.Offset, Yaw), Yaw + next.Yaw};
}

// Undoes Then: a.Then(a.Until(b)) is b, apart from rounding. Hence the turn by the negative yaw.
Travel Travel::Until(const Travel& end) const {
    return {Turned(end.Offset - Offset, -Yaw), end.Yaw - Yaw};
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& file) {
    if (file.Ending == Endings[0]) return FromKeys(file.ReadData());
    const std::string_view path = file.RelativePath;
    const Asset<Model> model = Content::Load<Model>(path.substr(0, path.size() - file.Ending.size()));
    const auto animation = std::ranges::find(model->Animations, file.Part, &Model::Animation::Name);
    if (animation == model->Animations.end()) throw Error("{} has no clip \"{}\"", file.Name, file.Part);
    return FromModel(*model, *animation);
}

Travel AnimationClip::TravelAt(float phase) const {
    const float place = phase * (FrameCount - 1);
    // Phase 1 falls on the last frame, which has no successor, so the pair before it is used with
    // a share of 1. Root is kept only for clips with two frames or more.
    const int frame = std::min(static_cast<int>(place), FrameCount - 2);
    const Travel &before = Root[frame], &after = Root[frame + 1];
    return {Lerp(before.Offset, after.Offset, place - frame), Lerp(before.Yaw, after.Yaw, place - frame)};
}

Travel AnimationClip::TravelBetween(double from, double to) const {
    if (Root.empty() || from == to) return {};
    if (to < from) return TravelBetween(to, from).Until({});
    const double firstRound = std::floor(from), lastRound = std::floor(to);
    Travel end = TravelAt(static_cast<float>(to - lastRound));
    // From 0.75 to 2.25, end is a quarter of the clip with two whole rounds put before it; the
    // 0.75 already covered is then taken off.
    for (double round = firstRound; round < lastRound; ++round) end = Root.back().Then(end);
    return TravelAt(static_cast<float>(from - firstRound)).Until(end);
}

void AnimationClip::ReadEvents(const Data& list) {
    constexpr float Rounding = 1e-3f;  ///< s
    ReadEach(list, [&](const Data& event) {
        AllowKeys(event, {"time", "call"});
        const Data *time = event.Find("time"), *call = event.Find("call");
        if (!time || !call) event.Reject("a \"time\" and a \"call\"");
        if (time->AsFloat() < 0 || time->AsFloat() > Length + Rounding) time->Reject("a time within the clip");
        Events.push_back({InverseLerp(0, Length, time->AsFloat()), call->AsText()});
    });
    // Events of equal phase keep their written order.
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Phase);
}

void AnimationClip::Store(std::vector<Column> columns) {
    std::ranges::stable_sort(columns, {}, [](const Column& column) { return column.first.Target; });
    for (auto& [channel, values] : columns) {
        Channels.push_back(channel);
        if (channel.Target != AnimationChannel::Property::Rotation) continue;
        // Neighbouring frames on the same side of the sphere can be mixed without a test.
        for (int frame = 1; frame < FrameCount; ++frame) {
            // Compares with a neighbour that may itself have been flipped, so the sign carries on
            // down the column.
            if (Dot(values[frame - 1], values[frame]) < 0) values[frame] = -values[frame];
        }
    }
    Values.reserve(FrameCount * columns.size());
    for (int frame = 0; frame < FrameCount; ++frame) {
        // Channel c of frame f lies at f * Channels.size() + c.
        for (const Column& column : columns) Values.push_back(column.second[frame]);
    }
}

}  // namespace Platform
