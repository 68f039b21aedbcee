/*
 * Advances a list of moves and turns by one physics step at a time, calls back those that end, and
 * then removes them together.
 */
#include "player/locomotion/Tweener.h"

#include "camera/utils/CameraInstance.h"

namespace Game::Character {

Ref<Tweener> Tweener::Instance() {
    return IfAny() ? IfAny() : CameraInstance::CreateInstance<Tweener>("Tweener");
}

void Tweener::MoveTo(SceneObject& object, Vec3 targetPos, float time, OnFinish onFinish) {
    tweens.push_back({&object, TweenPos{object.Position(), targetPos}, time, std::move(onFinish)});
}

void Tweener::RotateTo(SceneObject& object, Quat rot, float time, OnFinish onFinish) {
    tweens.push_back({&object, TweenRot{object.Rotation(), rot}, time, std::move(onFinish)});
}

void Tweener::OnPhysicsStep() {
    // By index, since a callback may add tweens. Those begin in the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = tweens[i];
        tween.Timeout += Time::StepLength;
        tween.IsFinished = !tween.Transform || Time::HasReached(tween.Timeout, tween.Time);
        // A tween whose object is gone ends without its callback.
        if (!tween.Transform) continue;
        const float share = tween.IsFinished ? 1 : tween.Timeout / tween.Time;
        std::visit([&](const auto& way) { way.Apply(*tween.Transform, share); }, tween.Way);
        // The callback is moved out before it runs, because a tween added from inside it can make
        // the vector reallocate and leave `tween` dangling.
        if (tween.IsFinished) std::exchange(tween.callback, {})();
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.IsFinished; });
}

}  // namespace Game::Character
