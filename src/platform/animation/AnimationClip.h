#pragma once

#include "platform/content/Model.h"

namespace Platform {

/// One property of one object below an animator. Whatever its type, a value is held as four numbers.
struct AnimationChannel {
    enum class Property { Rotation, Position, Scale, Field };

    std::string Path;  ///< "metarig/hips"; empty for the animator's own object
    Property Target = Property::Position;
    const TypeInfo* Component = nullptr;  ///< of a field
    const FieldInfo* Field = nullptr;
    /// The value in the model that the clip comes from. A hand-written clip has none.
    std::optional<Vec4> Rest;

    bool IsSameProperty(const AnimationChannel& other) const {
        return Target == other.Target && Field == other.Field && Component == other.Component && Path == other.Path;
    }
};

/// Where a clip has taken its object, or a piece of that way.
struct Travel {
    Vec3 Offset;    ///< in the frame that the object started in
    float Yaw = 0;  ///< degrees, not wrapped

    Travel Then(const Travel& next) const;
    /// The way from here to `end`.
    Travel Until(const Travel& end) const;
};

struct AnimationEvent {
    float Phase = 0;  ///< 0..1
    std::string Method;
};

/// An animation of a model ("People#Run") or a file of hand-written keys, resampled into evenly spaced frames.
struct AnimationClip {
    static constexpr std::array Endings{".clip.json", ".glb", ".gltf"};

    /// The node whose translation and yaw are root motion.
    static constexpr std::string_view RootName = "metarig";

    float Length = 0;  ///< s
    bool Loops = false;
    std::vector<AnimationEvent> Events;      ///< in order of phase
    std::vector<AnimationChannel> Channels;  ///< rotations first
    int FrameCount = 1;
    std::vector<Vec4> Values;  ///< frame by frame, one for each channel
    std::vector<Travel> Root;  ///< one for each frame; empty for a clip that stays in its place
    bool Climbs = false;       ///< its root rises or sinks

    static std::shared_ptr<AnimationClip> Load(const AssetFile& file);
    static std::shared_ptr<AnimationClip> FromModel(const Model& model, const Model::Animation& animation);
    static std::shared_ptr<AnimationClip> FromKeys(const Data& data);

    /// Phases count lengths of the clip. They may lie in different rounds of a loop, and may run backwards.
    Travel TravelBetween(double from, double to) const;

private:
    using Column = std::pair<AnimationChannel, std::vector<Vec4>>;

    Travel TravelAt(float phase) const;
    void TakeRootMotion(std::vector<Column>& columns);
    void ReadEvents(const Data& list);
    /// Lays out one column of values for each channel as frames.
    void Store(std::vector<Column> columns);
};

}  // namespace Platform
