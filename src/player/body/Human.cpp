/*
 * Carries what a body does from birth to death: it finds its components, takes hits, hands attacks
 * to the weapon controller, swims, and sounds its steps. Initialization comes first, because the
 * physics step, the footsteps and the attacks use the controllers it finds without testing them.
 * In each physics step the surface sensor is read into IsInWater, which later chooses between
 * splashes and footsteps and tells a dead body's ragdoll whether it lies in water. Death runs from
 * OnDie through the dropped pickup and the ragdoll to the pool, and Init makes the body ready for
 * another life.
 */
#include "player/body/Human.h"

#include "foundation/pool/PoolManager.h"
#include "npc/registry/EntityManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "player/locomotion/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/RangedWeapon.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

constexpr float AlarmShoutRange = 20;  ///< m

// Of the pace of footsteps, which is twice the amount of movement.
constexpr float LowPace = 0.6f;
constexpr float LowInputMultiplier = 4;  ///< by which a low pace is divided
constexpr float SilentPace = 0.1f;

/// The one after it, or the first past the end.
int NextIndex(int index, size_t count) {
    // Of three clips, 0 leads to 1, 1 to 2, and 2 back to 0. One is added to the index rather than
    // taken from the count, since an unsigned count of 0 would wrap around; an empty list thus
    // gives 0.
    return static_cast<size_t>(index) + 1 < count ? index + 1 : 0;
}

}  // namespace

void Human::Describe(Fields<Human>& fields) {
    fields.Extends<HitEntity>();
    fields.Add("AudioSource", &Human::AudioSource);
    fields.Add("footsteps", &Human::footsteps);
    fields.Add("SwimSplashes", &Human::SwimSplashes);
    fields.Add("SwimOffset", &Human::SwimOffset);
    fields.Add("SwimLerpMult", &Human::SwimLerpMult);
    fields.Add("DamagePerDrow", &Human::DamagePerDrow);
    fields.Add("SwimEffect", &Human::SwimEffect);
    fields.Add("Ragdoll", &Human::Ragdoll);
    fields.Add("RagdollWakeUper", &Human::RagdollWakeUper);
    fields.Add("DestroyTime", &Human::DestroyTime);
    fields.Add("LayerNumber", &Human::LayerNumber);
    fields.Add("rootModel", &Human::rootModel);
    fields.Add("IsTransformer", &Human::IsTransformer);
    fields.Add("OnCollisionKnockingTreshold", &Human::OnCollisionKnockingTreshold);
    fields.Watch("IsSwiming", &Human::IsSwiming);
    fields.Watch("IsDrowning", &Human::IsDrowning);
    fields.Watch("Remote", &Human::Remote);
    fields.Watch("attackState", &Human::attackState);
    fields.Watch("currentRagdoll", &Human::currentRagdoll);
    fields.Watch("rdCollInvulCount", &Human::rdCollInvulCount);
    fields.Watch("rdExpInvulCount", &Human::rdExpInvulCount);
    fields.Watch("footstepIndex", &Human::footstepIndex);
    fields.Watch("SplashIndex", &Human::SplashIndex);
    fields.Watch("stepCount", &Human::stepCount);
    fields.Method("KnockDown", &Human::KnockDown);
}

void Human::OnCreated() {
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
}

void Human::OnEnabled() {
    // A body may be enabled far from where it was last switched off. With a fresh position and a
    // restarted timer, that jump does not count as speed.
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    // A model that was set beforehand is kept. If no "metarig" is found either, rootModel stays
    // null, and GetMetarig and GetHips then give null.
    if (!rootModel) {
        if (const Ref<SceneObject> metarig = Object().FindDescendant("metarig")) rootModel = metarig->Parent();
    }
    InitializationWithoutHPAndAnimator();
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = Require<AnimationController>();
    weaponController = Require<WeaponController>();
    if (!AudioSource) AudioSource = Object().GetOrAdd<Platform::AudioSource>();
}

void Human::Init() {
    Health->Setup();
    // Listeners of an earlier life would otherwise be told of the next death too. Whoever wants to
    // hear of this one has to subscribe after Init.
    DiedEvent.Clear();
    Dead = false;
    EntityManager::Instance()->Register(*this);
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    // The sensor has to look before InWater() is asked, or IsInWater would lag one step behind the
    // body.
    animController->SurfaceSensor->CheckForThisStep();
    IsInWater = animController->SurfaceSensor->InWater();
}

Ref<RigidBody> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Get<RigidBody>();
    return mainRigidbody;
}

Ref<SceneObject> Human::GetMetarig() const {
    return rootModel ? rootModel->FindChild("metarig") : nullptr;
}

Ref<SceneObject> Human::GetHipsTransform(Ref<SceneObject> model) {
    return model ? model->FindChild("metarig/hips") : nullptr;
}

void Human::OnHit(const Hit& hit) {
    // The hit arrives as const, so a copy is changed: a critical hit counts as a plain one on this
    // body. The alarm below needs an owner to point at, so a hit without one raises none.
    Hit plain = hit;
    plain.IsCritical = false;
    HitEntity::OnHit(plain);
    if (hit.Owner) EntityManager::Instance()->OverallAlarm(hit.Owner, *this, Position(), AlarmShoutRange);
}

void Human::Drowning(float /*waterHeight*/, float drowningDamageMult) {
    // The damage is per second and is cut to the length of the step: 10 with a multiplier of 1 and
    // a step of 0.02 s takes 0.2.
    if (!Dead) OnHit({.Type = DamageType::Water, .Damage = DamagePerDrow * drowningDamageMult * Time::Delta()});
}

void Human::OnDie() {
    HitEntity::OnDie();
    // The pickup is dropped while the body is still in the scene, because OnDieSpecific ends by
    // giving the body back to the pool.
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // Someone who dies while knocked down already has a ragdoll, and it is kept rather than
    // doubled. The return to the pool comes last, since the body may be reused after it.
    if (!currentRagdoll) ReplaceOnRagdoll(/*canWakeUp=*/false, IsInWater);
    PoolManager::Instance()->ReturnToPool(*this);
}

WeaponArchetype Human::GetWeaponType() const {
    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    const Ref<RangedWeapon> gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

bool Human::CheckWeaponAmmoExist() const {
    const Ref<RangedWeapon> gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0;
}

void Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    weaponController->ActivateWeaponByType(archetype);
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

const AttackState& Human::UpdateAttackState(bool attack) {
    // Cleared first, so that nothing of the previous step survives a change of weapon or a
    // released trigger. The caller gets a reference to this one member, which the next call
    // overwrites.
    attackState = {};
    if (const Ref<RangedWeapon> gun = weaponController->CurrentWeapon().As<RangedWeapon>()) {
        attackState.RangedWeaponType = gun->RangedWeaponType;
        attackState.Aim = attack;
        if (attack) attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    }
    const Ref<MeleeWeapon> melee = weaponController->CurrentWeapon().As<MeleeWeapon>();
    if (attack && melee) {
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = melee->GetMeleeAttackState();
        attackState.Aim = attackState.MeleeAttackState != MeleeAttackState::None;
        // An idle melee weapon keeps the aiming pose but strikes no blow: Idle gives Aim true and
        // CanAttack false, while None gives false for both.
        attackState.CanAttack = attackState.Aim && attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(HitEntity& target) {
    weaponController->Attack(target);
}

void Human::Attack(Vec3 direction) {
    weaponController->Attack(direction);
}

void Human::Footsteps() {
    if (!animController->SurfaceSensor->AboveGround() && !IsInWater) return;
    // Full movement gives a pace of 2. An amount of 0.25 gives 0.5, which is low and becomes
    // 0.125, still heard; 0.15 gives 0.3, then 0.075, and is silent.
    float pace = 2 * MovementAmount();
    if (pace <= LowPace) pace /= LowInputMultiplier;
    if (pace <= SilentPace) return;
    const std::vector<Asset<AudioClip>>& clips = IsInWater ? SwimSplashes : footsteps;
    if (clips.empty()) return;

    // A silent source, or one that still sounds the other ground, plays the current step of this one as its clip.
    const Asset<AudioClip>& sounding = AudioSource->Clip;
    if (!AudioSource->IsPlaying() || !sounding || std::ranges::find(clips, sounding) == clips.end()) {
        const Asset<AudioClip>& clip = clips[IsInWater ? SplashIndex : footstepIndex];
        if (!clip) return;
        AudioSource->Clip = clip;
        AudioSource->Play();
        timeToClipEnd = clip->Length();
        ++stepCount;
        return;
    }
    // The clip's length is used up at the rate of the pace, so a clip of 0.5 s brings the next
    // step after 0.25 s at pace 2, and after 0.5 s at pace 1.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd > 0) return;
    // Both indices move on with each step, whichever ground is sounding, and each wraps at the
    // size of its own list. With four footsteps and two splashes they run 0, 1, 2, 3 beside 0, 1,
    // 0, 1.
    footstepIndex = NextIndex(footstepIndex, footsteps.size());
    SplashIndex = NextIndex(SplashIndex, SwimSplashes.size());
    timeToClipEnd = sounding->Length();
    AudioSource->PlayOnce(clips[IsInWater ? SplashIndex : footstepIndex]);
    ++stepCount;
}

float Human::MovementAmount() const {
    // The larger of the two, not their sum, so walking diagonally does not quicken the steps; the
    // sign is dropped so that walking backward is heard as well.
    return std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
}

void Human::Swim() {
    // SwimOffset is negative, so it is added: a surface at 10 m puts the origin at 8.4 m. With a
    // pull of 5 and a step of 0.02 s, a tenth of the remaining gap is closed each time, so a body
    // at 7.4 m rises to 7.5 m.
    const float swimHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    Object().SetPosition(WithY(Position(), Lerp(Position().y, swimHeight, SwimLerpMult * Time::Delta())));
    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    if (weapon && weapon->Type != WeaponTypes::None) weaponController->ActivateFists();
}

}  // namespace Game::Character
