/*
 * Turns hits, crashes and sudden speed into damage, alarms and falls, and a delayed death into a
 * drop and a return to the pool. A contact is weighed by ImpactOf and, if hard enough, goes
 * through the virtual OnHit like any other hit, then on to OnCollisionSpecific. The slow tick
 * reaches the same hook without a contact when the NPC is moved too fast. Derived classes decide
 * there what a fall looks like.
 */
#include "npc/status/BaseStatusNPC.h"

#include "foundation/GameManager.h"
#include "foundation/pool/PoolManager.h"
#include "items/pickups/PickUpManager.h"
#include "npc/registry/EntityManager.h"
#include "npc/root/BaseNPC.h"
#include "platform/physics/Contact.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Enemy {
namespace {

constexpr float FromBehind = 0.2f;  ///< the cosine above which what hits it is coming from behind

}  // namespace

void BaseStatusNPC::Describe(Fields<BaseStatusNPC>& fields) {
    fields.Extends<HitEntity>();
    fields.Watch("isTransformer", &BaseStatusNPC::isTransformer);
    fields.Watch("checkSpeedTimer", &BaseStatusNPC::checkSpeedTimer);
    fields.Watch("lastDrop", &BaseStatusNPC::lastDrop);
    fields.Method("DropPickup", &BaseStatusNPC::DropPickup);
}

void BaseStatusNPC::OnCreated() {
    // The number is shared by all instances, and -1 means that it has not been looked up yet.
    if (bigDynamicLayerNumber < 0) bigDynamicLayerNumber = Layers::Named("BigDynamic");
    baseNPC = Get<BaseNPC>();
}

void BaseStatusNPC::Init() {
    Initialization(true);
}

void BaseStatusNPC::OnEnabled() {
    // One that has just appeared, got up or been moved has not been flung.
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::OnHit(const Hit& hit) {
    // The alarm goes out before the damage, since the hit may kill and send this object back to
    // the pool. A hit without an owner, such as drowning, alarms no one.
    if (hit.Owner) EntityManager::Instance()->OverallAlarm(hit.Owner, this, Position(), AlarmShoutRange);
    HitEntity::OnHit(hit);
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber) {
    // One that plays its death is still about, and may change behaviour, but must not run or fight.
    if (baseNPC && !Dead) baseNPC->OnAlarm(disturber);
}

float BaseStatusNPC::ImpactOf(const Contact& contact) const {
    // Only the speed along the contact normal counts, so a grazing touch weighs little. The sign
    // is dropped at the end: -4 against a big dynamic object gives -12, from behind -24, and so an
    // impact of 24.
    float impact = Dot(contact.RelativeVelocity, contact.Normal);
    if (contact.OtherObject().Layer() == bigDynamicLayerNumber) impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(Object().Forward(), Normalized(contact.RelativeVelocity)) > FromBehind) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    return std::abs(impact);
}

void BaseStatusNPC::OnContactEnter(const Contact& contact) {
    const float impact = ImpactOf(contact);
    if (impact < OnCollisionKnockingTreshold) return;
    // The threshold is not subtracted: an impact of 9 does nothing, one of 12 does 12 damage.
    // Naming the driver as owner makes a run-over count as his attack.
    OnHit({.Type = DamageType::Collision,
           .Owner = Vehicle::VehicleStatus::DriverOf(contact.Other->Object()),
           .Damage = impact * OnCollisionDamageCounter,
           .Position = contact.Point,
           .Vector = Normalized(contact.Normal)});
    // A crash that killed it has sent it back to the pool already.
    if (Object().IsActive()) OnCollisionSpecific(&contact);
}

void BaseStatusNPC::SlowUpdate() {
    const float distance = Length(Flat(Position() - lastPosition));
    // Updated during the grace time too, so that the first speed checked covers one step and not
    // the whole wait.
    lastPosition = Position();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    // The mean speed over the step: 9 m in 1 s counts as flung, 8 m does not.
    if (distance / slowUpdateProc.DeltaTime() > MinVelocityToFall) OnCollisionSpecific(nullptr);
}

void BaseStatusNPC::DieWithDelay(float delay) {
    // Calls the base version by name, because an override of OnDie may itself lead here.
    HitEntity::OnDie();
    DropPickup();
    // The controller is handed back now, and only the object waits out the delay.
    if (baseNPC) baseNPC->DeInit();
    PoolManager::Instance()->ReturnToPoolWithDelay(Ref<SceneObject>(Object()), delay);
}

BaseStatusNPC::DropKind BaseStatusNPC::ChooseDrop(float playerHealthShare, bool carriesTransformer,
                                                  bool transformersGame) {
    // The hero's need comes first: at 25 of 100 health even a transformer leaves a health pack.
    // Above that, a transformers game gives energy for a transformer and nothing for others, and
    // any other game gives money.
    if (playerHealthShare <= MinPlayerHealthProcentForHealthPack) return DropKind::HealthPack;
    if (carriesTransformer && transformersGame) return DropKind::Energy;
    if (!transformersGame) return DropKind::Money;
    return DropKind::Nothing;
}

void BaseStatusNPC::DropPickup() {
    const Ref<Character::Player> player = PlayerManager::Instance()->Player();
    // Without a player, or with a maximum of 0, the share counts as full, which avoids the
    // division and rules out a health pack.
    const float share = player && player->Health->Max > 0 ? player->Health->Current / player->Health->Max : 1;
    const Ref<GameManager> game = GameManager::Instance();
    lastDrop = ChooseDrop(share, isTransformer, game && game->IsTransformersGame);
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (!pickups) return;
    // A step aside, so that it does not lie under the body.
    const Vec3 place = Position() + Object().Right();
    switch (lastDrop) {
        case DropKind::HealthPack:
            pickups->GenerateHealthPackOnPoint(place, PickUpManager::HealthPackType::Random);
            break;
        case DropKind::Energy: pickups->GenerateEnergyOnPoint(place); break;
        case DropKind::Money: pickups->GenerateMoneyOnPoint(place); break;
        case DropKind::Nothing: break;
    }
}

}  // namespace Game::Enemy
