#pragma once

#include <variant>

#include "foundation/Single.h"

namespace Game::Character {

/// Moves or turns objects to a target over a time, in physics steps. A tween cannot be cancelled; of two on one
/// object, the later one wins.
class Tweener final : public Component, public Single<Tweener, IfMissing::None> {
public:
    using OnFinish = Callback<>;

    /// Made in the camera's rig if there is none.
    static Ref<Tweener> Instance();

    void MoveTo(SceneObject& object, Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(SceneObject& object, Quat rot, float time, OnFinish onFinish = {});

private:
    struct TweenPos {
        Vec3 StartPos, TargetPos;
        void Apply(SceneObject& object, float share) const { object.SetPosition(Lerp(StartPos, TargetPos, share)); }
    };
    struct TweenRot {
        Quat StartRot, TargetRot;
        void Apply(SceneObject& object, float share) const { object.SetRotation(Slerp(StartRot, TargetRot, share)); }
    };
    struct Tween {
        Ref<SceneObject> Transform;
        std::variant<TweenPos, TweenRot> Way;
        float Time = 0;  ///< s in all
        OnFinish callback;
        float Timeout = 0;  ///< s so far
        bool IsFinished = false;
    };

    void OnCreated() override { ReplaceInstance(); }
    void OnPhysicsStep() override;

    std::vector<Tween> tweens;
};

}  // namespace Game::Character
