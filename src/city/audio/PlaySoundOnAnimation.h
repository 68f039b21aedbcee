/*
 * Hands a sound to the point sound manager when an animator enters a state. One behaviour carries
 * its own clip, the other names a kind of sound, and both stay silent if there is no manager.
 */
#pragma once

#include "city/audio/PointSoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"

// State behaviours that play a sound where the animator stands, each time that it enters their state.
namespace Game {

class PlaySoundOnAnimation final : public StateBehaviour {
public:
    Asset<AudioClip> Sound;

    static void Describe(Fields<PlaySoundOnAnimation>& fields) { fields.Add("Sound", &PlaySoundOnAnimation::Sound); }

    // The position is read once, on entry to the state.
    void OnEnter(Animator& animator, const AnimatorState&) override {
        if (const auto sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(animator.Position(), Sound);
    }
};

class PlaySoundTypeOnAnimation final : public StateBehaviour {
public:
    // A state whose content sets no type plays the explosion.
    TypeOfSound SoundType = TypeOfSound::Explosion;

    static void Describe(Fields<PlaySoundTypeOnAnimation>& fields) {
        fields.Add("SoundType", &PlaySoundTypeOnAnimation::SoundType);
    }

    void OnEnter(Animator& animator, const AnimatorState&) override {
        if (const auto sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(animator.Position(), SoundType);
    }
};

}  // namespace Game
