/*
 * Drives the animators and capes in three stages: Simulate steps root motion, Animate gathers the
 * hooks and passes the frame's time, and Settle shows the pose of animators that have started
 * since, without passing time, before the capes swing.
 */
#include "platform/animation/Animations.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Cape.h"
#include "platform/content/Types.h"

namespace Platform {

void Animations::Simulate() {
    animators.ForEach([](Animator& animator) { animator.Step(); });
}

template <class Hook>
void Animations::HandOut(std::vector<Ref<Hook>> Animator::*list) {
    for (AnimatorHook<Hook>* hook : AnimatorHook<Hook>::all) {
        // Found on first use and kept, since a hook reaches its component only by a cast across
        // the object's bases.
        if (!hook->component) hook->component = dynamic_cast<Component*>(hook);
        const Component* component = hook->component;
        if (!component || !component->IsLive()) continue;
        const Ref<Animator> animator = component->GetInParents<Animator>();
        if (animator && animator->IsLive()) (*animator.*list).emplace_back(static_cast<Hook*>(hook));
    }
}

void Animations::Animate() {
    animators.ForEach([](Animator& animator) {
        // Cleared before HandOut appends, or last frame's hooks would be called again beside this
        // frame's.
        animator.rootMotionHooks.clear();
        animator.ikHooks.clear();
    });
    HandOut(&Animator::rootMotionHooks);
    HandOut(&Animator::ikHooks);
    animators.ForEach([](Animator& animator) { animator.Update(true); });
}

void Animations::Settle() {
    animators.ForEach([](Animator& animator) { animator.Update(false); });
    capes.ForEach([](Cape& cape) { cape.Swing(); });
}

void RegisterAnimationTypes() {
    Types::Register<Animator, Cape>();
    Types::RegisterAssets<AnimatorGraph>();
    // The other endings of a clip are those of models.
    Types::AddAsset(Endings(AnimationClip::Endings).first(1),
                    [](std::string_view name) { Content::Load<AnimationClip>(name); });
}

}  // namespace Platform
