#pragma once

#include "foundation/Game.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Game::Enemy {

class BaseNPC;

/// Short phrases in an NPC's own voice. Whatever it says keeps it quiet for a while.
class TalkingObject final : public Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    /// After a phrase, silence for this many times its length.
    static constexpr int SuccessfulPhraseCooldownCounter = 2;

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<Asset<AudioClip>> Clips;
        float ChanceToProc = 1;  ///< that a chosen clip is said aloud

        static void Describe(Fields<Phrase>& fields);
    };

    /// Only the first row of each type is used.
    std::vector<Phrase> Phrases;

    static void Describe(Fields<TalkingObject>& fields);

    /// While its NPC walks about in peace.
    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType type);

private:
    void OnCreated() override;

    Ref<AudioSource> audioSource;
    Ref<BaseNPC> parentNPC;  ///< looked up on first use
    float nextAvaibleTalkTime = 0;
};

}  // namespace Game::Enemy
