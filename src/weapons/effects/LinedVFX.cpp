/*
 * Adds beams to the particle effects of the base class. LinedVFX passes each action to its line
 * packs first and then to BaseVFX, whose timeout comes back through the virtual StopVFX and so
 * ends the lines as well.
 */
#include "weapons/effects/LinedVFX.h"

namespace Game::Effects {

void LineControllersPack::Describe(Fields<LineControllersPack>& fields) {
    fields.Extends<ParticleSystemsPack>();
    fields.Add("LineControllers", &LineControllersPack::LineControllers);
}

void LineControllersPack::Emit() {
    for (const Ref<LineController>& line : LineControllers) line->Emit();
}

void LineControllersPack::Emit(int amount, float lifeTime) {
    ParticleSystemsPack::Emit(amount, lifeTime);
    Emit();
}

// The base Play is not called, so the pack's particle systems stay still and its IsPlaying does
// not turn true.
void LineControllersPack::Play() {
    for (const Ref<LineController>& line : LineControllers) line->Play();
}

void LineControllersPack::Play(Vec3 fromPosition, Vec3 direction, float incLength) {
    for (const Ref<LineController>& line : LineControllers) line->Play(fromPosition, direction, incLength);
}

void LineControllersPack::Stop() {
    for (const Ref<LineController>& line : LineControllers) line->Stop();
}

void LineControllersPack::Clear() {
    for (const Ref<LineController>& line : LineControllers) line->Clear();
}

void LinedVFX::Describe(Fields<LinedVFX>& fields) {
    fields.Extends<BaseVFX>();
    fields.Add("LinePacks", &LinedVFX::LinePacks);
    fields.Add("PointingLinesPack", &LinedVFX::PointingLinesPack);
}

// The parameter's type selects the overloads without arguments, so Emit here means the lines
// alone. PointingLinesPack may be missing.
void LinedVFX::ForAllLines(void (LineControllersPack::*act)()) {
    for (const Ref<LineControllersPack>& pack : LinePacks) (*pack.*act)();
    if (PointingLinesPack) (*PointingLinesPack.*act)();
}

void LinedVFX::EmitVFX() {
    ForAllLines(&LineControllersPack::Emit);
    BaseVFX::EmitVFX();
}

void LinedVFX::PlayVFX() {
    ForAllLines(&LineControllersPack::Play);
    BaseVFX::PlayVFX();
}

void LinedVFX::PlayVFX(Vec3 fromPosition, Vec3 direction, float incLength) {
    for (const Ref<LineControllersPack>& pack : LinePacks) pack->Play();
    if (PointingLinesPack) PointingLinesPack->Play(fromPosition, direction, incLength);
    // The qualified call bypasses the override above, which would play the pointing lines again
    // along their own axes and lose the caller's aim.
    BaseVFX::PlayVFX();
}

void LinedVFX::StopVFX() {
    ForAllLines(&LineControllersPack::Stop);
    BaseVFX::StopVFX();
}

void LinedVFX::ClearVFX() {
    ForAllLines(&LineControllersPack::Clear);
    BaseVFX::ClearVFX();
}

}  // namespace Game::Effects
