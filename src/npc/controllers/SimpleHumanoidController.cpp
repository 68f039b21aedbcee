/*
 * Walks an NPC toward a point through its animator and decides how it answers a hit. Init makes
 * the NPC's own place the goal and subscribes to its hit event; each frame then measures the
 * distance, turns the body and sets the Walk flag. MovePoint is the shared state: callers set it
 * and the next frame acts on it. A hit may hand the NPC to another controller, and DeInit takes
 * back the subscription.
 */
#include "npc/controllers/SimpleHumanoidController.h"

#include "city/traffic/TrafficManager.h"
#include "npc/controllers/DummyNPCSensor.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"

namespace Game::Enemy {
namespace {

constexpr AnimatorParameter WalkHash = "Walk";
constexpr AnimatorParameter DeadHash = "Dead";
constexpr float ShortestDirection = 0.00001f;  ///< m

// A hit coward flees five times in seven, and freezes in panic otherwise.
constexpr int HitOutcomes = 7;
constexpr int FleeOutcomes = 5;

}  // namespace

void SimpleHumanoidController::Describe(Fields<SimpleHumanoidController>& fields) {
    fields.Extends<BaseControllerNPC>();
    fields.Add("StoppingDistance", &SimpleHumanoidController::StoppingDistance, AtLeast(0));
    fields.Add("RotateSpeed", &SimpleHumanoidController::RotateSpeed, AtLeast(0));
    fields.Add("ObstacleSensor", &SimpleHumanoidController::ObstacleSensor);
    fields.Watch("MovePoint", &SimpleHumanoidController::MovePoint);
    fields.Watch("IsMoving", &SimpleHumanoidController::isMoving);
}

Ref<Animator> SimpleHumanoidController::NpcAnimator() const {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    return npc ? npc->NPCAnimator : nullptr;
}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // DieWithAnimation sets this flag and does not clear it, so an NPC taken into use again would
    // still play dead without this line.
    if (const Ref<Animator> animator = NpcAnimator()) animator->SetBool(DeadHash, false);
    // With its own position as the goal the distance is 0, which cannot exceed StoppingDistance,
    // so it stands until a caller names another point.
    MovePoint = controlledNPC.Position();
    isMoving = false;
    if (controlledNPC.StatusNpc) {
        controlledNPC.StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::ChangeControllerOnHit);
    }
}

void SimpleHumanoidController::DeInit() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (npc && npc->StatusNpc)
        npc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::ChangeControllerOnHit);
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::OnFrame() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!IsInited() || !npc) return;
    const bool free = !ObstacleSensor || ObstacleSensor->CanMove();
    // The limit itself counts as arrived: with StoppingDistance 1, a point 1 m away stops it, and
    // one at 1.2 m lets it walk if the way is free. A blocked NPC still turns.
    isMoving = Distance(npc->Position(), MovePoint) > StoppingDistance && free;
    LerpLookToPoint(MovePoint);
    isMoving ? MoveToPoint(MovePoint) : StayOnPosition();
}

void SimpleHumanoidController::MoveToPoint(Vec3 point) {
    MovePoint = point;
    if (const Ref<Animator> animator = NpcAnimator()) animator->SetBool(WalkHash, true);
}

void SimpleHumanoidController::StayOnPosition() {
    if (const Ref<Animator> animator = NpcAnimator()) animator->SetBool(WalkHash, false);
}

void SimpleHumanoidController::LerpLookToPoint(Vec3 point) {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!npc) return;
    const Vec3 offset = Flat(point - npc->Position());
    // One who stands on its point has nowhere to face, and keeps the way it faces.
    if (Length(offset) < ShortestDirection) return;
    const Vec3 direction = Normalized(offset);
    const Vec3 forward = npc->Object().Forward();
    const float awayness = 0.5f - 0.5f * Dot(direction, forward);
    // Guards the division below: when it already faces the point, awayness is 0, or a hair under
    // it by rounding.
    if (awayness <= std::numeric_limits<float>::denorm_min()) return;
    // The share of the remaining turn made in this frame. With RotateSpeed 1 and a frame of 0.02 s
    // it is 0.02 facing away (awayness 1) and 0.04 at a right angle (0.5). From awayness 0.02 down
    // it is capped at 1, which ends the turn.
    const float fraction = std::min(RotateSpeed * Time::Delta() / awayness, 1.f);
    npc->Object().SetRotation(LookRotation(Flat(Slerp(forward, direction, fraction))));
}

void SimpleHumanoidController::DieWithAnimation() {
    if (const Ref<Animator> animator = NpcAnimator()) animator->SetBool(DeadHash, true);
}

void SimpleHumanoidController::ChangeControllerOnHit(Ref<HitEntity> disturber) {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!IsInited() || !npc || !npc->StatusNpc || npc->StatusNpc->Dead) return;
    // Stored before the switch, because the waiting controller aims at whoever is named here.
    npc->LastDesturber = disturber;
    const bool coward = npc->SpecificNpcLinks && npc->SpecificNpcLinks->SmartActionType == ActionType::Coward;
    using Type = BaseNPC::NPCControllerType;
    if (!coward) {
        if (npc->CurrentControllerType() == Type::Smart) return;
        Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
        if (const Ref<BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting)) {
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        }
        return;
    }
    // Draws of 0 to 4 flee and the rest panic. After the switch only locals and the parameter are
    // used, so nothing depends on this controller still being the current one.
    if (Random.Range(0, HitOutcomes) < FleeOutcomes) {
        const Ref<BaseControllerNPC> controller = npc->ChangeController(Type::Runner);
        if (const auto runner = controller ? controller->Get<RunnerHumanoidController>() : nullptr) {
            runner->Disturber = disturber;
        }
    } else if (const Ref<BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting)) {
        waiting->ChangeWaitState(WaitingType::Funky);
    }
}

}  // namespace Game::Enemy
