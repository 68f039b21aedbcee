/*
 * Picks a random clip for a kind of phrase, rolls whether it is heard, and then holds back further
 * phrases for a time that depends on the clip's length. One timer serves all kinds, so a greeting
 * can also hold back an alarm.
 */
#include "npc/root/TalkingObject.h"

#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Game::Enemy {

void TalkingObject::Phrase::Describe(Fields<Phrase>& fields) {
    fields.Add("Type", &Phrase::Type);
    fields.Add("Clips", &Phrase::Clips);
    fields.Add("ChanceToProc", &Phrase::ChanceToProc, Between(0, 1));
}

void TalkingObject::Describe(Fields<TalkingObject>& fields) {
    fields.Add("Phrases", &TalkingObject::Phrases);
    fields.Watch("nextAvaibleTalkTime", &TalkingObject::nextAvaibleTalkTime);
}

void TalkingObject::OnCreated() {
    audioSource = Get<AudioSource>();
}

bool TalkingObject::IsGreetingAvaible() {
    // Kept once found. TalkPhraseOfType does not look the parent up itself, so a greeting can
    // bring a wave only after this has run.
    if (!parentNPC) parentNPC = GetInParents<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    // Leaving here or at the missing clip below starts no pause, so another phrase may follow at
    // once.
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const Asset<AudioClip>& clip = Random.Pick(phrase->Clips);
    if (!clip) return;
    // A phrase that is said keeps the NPC quiet for longer than one that is only thought of.
    float pause = clip->Length();
    if (phrase->ChanceToProc >= Random.Value()) {
        if (audioSource) audioSource->PlayOnce(clip);
        // A clip of 3 s blocks phrases for 6 s from its start when said, and for 3 s when the roll
        // fails.
        pause *= SuccessfulPhraseCooldownCounter;
        // A greeting said aloud comes with a wave.
        static constexpr AnimatorParameter GreetHash = "Greet";
        if (type == PhraseType::Greeting && parentNPC && parentNPC->NPCAnimator)
            parentNPC->NPCAnimator->SetTrigger(GreetHash);
    }
    nextAvaibleTalkTime = Time::Now() + pause;
}

}  // namespace Game::Enemy
