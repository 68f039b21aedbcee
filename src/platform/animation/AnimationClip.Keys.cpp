/*
 * Turns a clip written by hand as data into evenly spaced frames. Each entry under Keys becomes a
 * channel with its keyframes; the latest key time sets the clip's length and with it the frame
 * count, and every channel is then sampled at those same frames. Store lays the columns out for
 * playback, and the events come last because they are checked against the finished length.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/animation/detail/Values.h"
#include "platform/content/Types.h"
#include "platform/core/Text.h"

namespace Platform {
namespace {

using Property = AnimationChannel::Property;

/// Dense enough that the frames follow any easing, and that a step falls between two pictures.
constexpr float FramesPerSecond = 120;
constexpr float LongestClip = 600;  ///< s

/// How a value gets from the key before to this one.
enum class Ease { Linear, Smooth, In, Out, Back, Step };

struct Keyframe {
    float Time;
    Vec4 Value;
    Ease Arrival;
};

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;  ///< goes a tenth too far
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return SmoothStep(0, 1, t);
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        // Passes the target and comes back: at t = 0.58 the result is about 1.10, which is why
        // ValueAt must not clamp its blend.
        case Ease::Back: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
        // Holds the old value through the whole gap; at the key's own time upper_bound has moved
        // past it, so the new value starts there.
        case Ease::Step: return 0;
    }
    return t;
}

// Needs at least one key, in ascending time. Before the first and after the last the end values
// hold; in between, the easing is that of the later key.
Vec4 ValueAt(std::span<const Keyframe> keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (next == keys.begin()) return next->Value;
    if (next == keys.end()) return keys.back().Value;
    return LerpUnclamped(next[-1].Value, next->Value,
                         Eased(next->Arrival, InverseLerp(next[-1].Time, next->Time, time)));
}

const FieldInfo& FindAnimatedField(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* owner = &type; owner; owner = owner->Base) {
        const auto field = std::ranges::find(owner->OwnFields, name, &FieldInfo::Name);
        if (field == owner->OwnFields.end()) continue;
        if (field->Use == FieldInfo::Role::Watched) throw Error("{}.{} can only be read", type.Name, name);
        if (!Packing::For(field->ValueKind)) throw Error("only floats, vectors, colours and flags can be animated");
        return *field;
    }
    throw Error("{} has no field \"{}\"", type.Name, name);
}

/// From "Window/Icon:Image.Color", "Window:scale" or "CanvasGroup.Alpha".
AnimationChannel ReadChannel(std::string_view text) {
    const auto [before, after] = SplitOnce(text, ':');
    const std::string_view property = after.empty() ? before : after;
    AnimationChannel channel{std::string(after.empty() ? after : before)};
    if (property == "position") return {channel.Path, Property::Position};
    if (property == "rotation") return {channel.Path, Property::Rotation};
    if (property == "scale") return {channel.Path, Property::Scale};

    const auto [typeName, fieldName] = SplitOnce(property, '.');
    channel.Target = Property::Field;
    channel.Component = Types::Find(typeName);
    if (!channel.Component) throw Error("there is no type \"{}\"", typeName);
    channel.Field = &FindAnimatedField(*channel.Component, fieldName);
    return channel;
}

/// A rotation stays three angles until it is resampled, so that keys can turn it round and round.
Vec4 ReadValue(const AnimationChannel& channel, const Data& data) {
    if (channel.Target == Property::Scale && data.IsNumber()) return Vec4(Vec3(data.AsFloat()), 0);
    const Kind* kind = channel.Field ? channel.Field->ValueKind : &KindOf<Vec3>();
    const std::shared_ptr<void> value = kind->Make();
    kind->Read(value.get(), data, {});
    return Packing::For(kind)->Pack(value.get());
}

std::vector<Keyframe> ReadKeyframes(const AnimationChannel& channel, const Data& data, Ease usual) {
    // The first element decides: [1, 2, 3] is a single value and [[0, 1], [2, 3]] is two keys. An
    // empty list also counts as a value, so the result is never empty, which ValueAt and FromKeys
    // rely on.
    const bool isConstant = !data.IsList() || data.AsList().empty() || !data.AsList()[0].IsList();
    if (isConstant) return {{0, ReadValue(channel, data), usual}};
    // A flag has nothing between off and on, so it ignores the clip's usual easing; a key may
    // still name its own.
    if (channel.Field && channel.Field->ValueKind == &KindOf<bool>()) usual = Ease::Step;

    std::vector<Keyframe> keys;
    ReadEach(data, [&](const Data& written) {
        const Data::List& parts = written.AsList();
        if (parts.size() != 2 && parts.size() != 3) written.Reject("[time, value] or [time, value, easing]");
        Keyframe key{parts[0].AsFloat(), ReadValue(channel, parts[1]), usual};
        if (parts.size() == 3) Codec<Ease>::Read(key.Arrival, parts[2], {});
        if (key.Time < 0 || key.Time > LongestClip) parts[0].Reject("a time in seconds");
        // Strictly rising times keep the binary search valid and each gap longer than zero for
        // InverseLerp.
        if (!keys.empty() && key.Time <= keys.back().Time) parts[0].Reject("a later time than the key before");
        keys.push_back(key);
    });
    return keys;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromKeys(const Data& data) {
    AllowKeys(data, {"Keys", "Ease", "Loop", "Events"});
    auto clip = std::make_shared<AnimationClip>();
    Ease usual = Ease::Smooth;
    // Read before the keys, which take it as their default.
    ReadKey(data, "Ease", [&](const Data& ease) { Codec<Ease>::Read(usual, ease, {}); });
    ReadKey(data, "Loop", [&](const Data& loop) { clip->Loops = loop.AsBool(); });

    std::vector<std::pair<AnimationChannel, std::vector<Keyframe>>> tracks;
    ReadKey(data, "Keys", [&](const Data& all) {
        ReadEntries(all, [&](const std::string& name, const Data& keys) {
            const AnimationChannel channel = ReadChannel(name);
            tracks.emplace_back(channel, ReadKeyframes(channel, keys, usual));
            clip->Length = std::max(clip->Length, tracks.back().second.back().Time);
        });
    });
    // One more frame than gaps, since both ends are stored: 0.5 s gives 60 gaps and 61 frames, and
    // constants alone give one frame.
    clip->FrameCount = CeilToInt(clip->Length * FramesPerSecond) + 1;

    std::vector<Column> columns;
    for (const auto& [channel, keys] : tracks) {
        auto& values = columns.emplace_back(channel, 0).second;
        for (int frame = 0; frame < clip->FrameCount; ++frame) {
            const Vec4 value = ValueAt(keys, clip->Length * InverseLerp(0, clip->FrameCount - 1, frame));
            // Angles are blended first and turned into a rotation after: linear keys of 0 and 360
            // degrees one second apart advance 3 degrees a frame, where blended rotations would
            // stand still.
            values.push_back(channel.Target == Property::Rotation ? Packed(FromEuler(value)) : value);
        }
    }
    clip->Store(std::move(columns));
    ReadKey(data, "Events", [&](const Data& events) { clip->ReadEvents(events); });
    return clip;
}

}  // namespace Platform
