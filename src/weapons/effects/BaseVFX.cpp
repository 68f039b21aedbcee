/*
 * Picks one of an effect's packs for each burst or play, by index, in turn or at random, and ends
 * a play after a timeout if one is set.
 */
#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

void BaseVFX::Describe(Fields<BaseVFX>& fields) {
    fields.Add("EffectType", &BaseVFX::EffectType);
    fields.Add("ParticleSystemsPacks", &BaseVFX::ParticleSystemsPacks);
    fields.Add("QueueInstedOfRandom", &BaseVFX::QueueInstedOfRandom);
    fields.Add("AutoStopTimeOut", &BaseVFX::AutoStopTimeOut);
    fields.Watch("isPlaying", &BaseVFX::isPlaying);
    fields.Method("EmitionTest", &BaseVFX::EmitionTest);
    fields.Method("PlayTest", &BaseVFX::PlayTest);
}

ParticleSystemsPack& BaseVFX::Choose(const std::vector<Ref<ParticleSystemsPack>>& packs, int& turn) {
    const int count = static_cast<int>(packs.size());
    // The old turn is used and the next one stored: three packs give 0, 1, 2, 0.
    return *packs[QueueInstedOfRandom ? std::exchange(turn, (turn + 1) % count) : chance.Range(0, count)];
}

// An index out of range, AsAuthored included, leaves the choice to Choose, so the list must not be
// empty.
ParticleSystemsPack& BaseVFX::PackAt(int index) {
    const bool exists = index >= 0 && index < std::ssize(ParticleSystemsPacks);
    return exists ? *ParticleSystemsPacks[index] : Choose(ParticleSystemsPacks, lastPlayedIndex);
}

void BaseVFX::EmitVFX(int amount, float lifeTime, int index) {
    if (!ParticleSystemsPacks.empty()) PackAt(index).Emit(amount, lifeTime);
}

void BaseVFX::PlayVFX(int index) {
    if (ParticleSystemsPacks.empty()) return;
    PackAt(index).Play();
    isPlaying = true;
    if (AutoStopTimeOut < 0) return;
    // A repeated play starts the timeout afresh: with 2 s, plays at 0 and 1.5 s end at 3.5 s.
    CancelCall(&BaseVFX::StopVFX);
    CallAfter(AutoStopTimeOut, &BaseVFX::StopVFX);
}

void BaseVFX::StopVFX() {
    for (const Ref<ParticleSystemsPack>& pack : ParticleSystemsPacks) pack->Stop();
    if (std::exchange(isPlaying, false)) CancelCall(&BaseVFX::StopVFX);
}

void BaseVFX::ClearVFX() {
    for (const Ref<ParticleSystemsPack>& pack : ParticleSystemsPacks) pack->Clear();
}

void BaseVFX::DeInit() {
    // Both calls are virtual, so a derived effect's lines or phase are reset too.
    StopVFX();
    ClearVFX();
}

}  // namespace Game::Effects
