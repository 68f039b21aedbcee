#pragma once

#include "platform/animation/detail/LayerPlayer.h"
#include "platform/animation/detail/Values.h"

namespace Platform {

/// The objects and fields that the channels of a graph stand for. It writes only what has changed.
class Puppet {
public:
    /// Finds them by path. A bone that is missing is left out; a missing target of hand-written keys is logged.
    void Bind(const std::shared_ptr<const AnimatorGraph>& newGraph, SceneObject& root);
    /// Lets what the objects show now melt into the poses that follow.
    void FadeFromPresent(float seconds);
    /// Scripts may have written the fields meanwhile, so the next pose is written whole.
    void Distrust() { trusted = false; }

    void Show(std::span<const ClipSample> samples, float delta);

    /// The object that holds the skeleton, whose scale is that of its strides; the root when there is none.
    Ref<SceneObject> Rig() const { return rig; }

private:
    struct Target {
        Ref<SceneMember> Member;
        Bound<FieldInfo> Field;
        const Packing* Packs = nullptr;
        Vec4 Written;  ///< to a field
    };

    /// The channels of one object's pose, which is written in one go.
    struct Joint {
        Ref<SceneObject> Object;
        int Rotation = -1, Position = -1, Scale = -1;
    };

    Target FindTarget(const AnimationChannel& channel, SceneObject& root) const;
    void AddToJoint(int channel);
    Vec4 Present(size_t channel) const;
    void WriteJoints() const;
    void WriteFields();

    std::shared_ptr<const AnimatorGraph> graph;
    Ref<SceneObject> rig;
    std::vector<Target> targets;  ///< one for each channel
    std::vector<Joint> joints;
    size_t firstField = 0;
    std::vector<Vec4> rest, pose, held;
    std::vector<ClipSample> shown;
    float holdLength = 0, holdLeft = 0;  ///< s
    bool trusted = false;
};

}  // namespace Platform
