/*
 * Keeps a target point just ahead of a fleeing NPC, on the side away from its threat. Each frame
 * RunDirection combines the threat's position, the sensor flags and a remembered swerve into one
 * heading, and OnFrame turns that into MovePoint and the walk animation. Hits on the NPC change
 * the threat through the OnHitEvent subscription held from Init to DeInit.
 */
#include "npc/controllers/RunnerHumanoidController.h"

#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"

namespace Game::Enemy {
namespace {

constexpr AnimatorParameter WalkHash = "Walk";

}  // namespace

void RunnerHumanoidController::Describe(Fields<RunnerHumanoidController>& fields) {
    fields.Extends<SimpleHumanoidController>();
    fields.Watch("Disturber", &RunnerHumanoidController::Disturber);
    fields.Watch("evadeTimer", &RunnerHumanoidController::evadeTimer);
    fields.Watch("stashedMoveVector", &RunnerHumanoidController::stashedMoveVector);
}

void RunnerHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    evadeTimer = 0;
    stashedMoveVector = Zero;
    if (controlledNPC.StatusNpc) {
        controlledNPC.StatusNpc->OnHitEvent.Add(this, &RunnerHumanoidController::ChangeDisturberOnHit);
    }
}

void RunnerHumanoidController::DeInit() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    // The handler comes off while the NPC is still known, since the base DeInit clears
    // CurrentControlledNpc.
    if (npc && npc->StatusNpc) npc->StatusNpc->OnHitEvent.Remove(this, &RunnerHumanoidController::ChangeDisturberOnHit);
    Disturber = nullptr;
    SimpleHumanoidController::DeInit();
}

void RunnerHumanoidController::OnFrame() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!IsInited() || !npc) return;
    // Measured anew from the current position, so the point moves along with the runner. With no
    // threat the heading is zero and the point falls on the controller itself.
    MovePoint = Position() + RunDirection() * RunPointDistance;
    LerpLookToPoint(MovePoint);
    isMoving = Distance(npc->Position(), MovePoint) > StoppingDistance;
    if (const Ref<Animator> animator = NpcAnimator()) animator->SetBool(WalkHash, isMoving);
    // RunDirection has read the flags by now; dropping them earlier would hide the obstacle from
    // it. A sensor still in contact raises its flag again.
    DropSensorStatus();
    npc->TryTalk(TalkingObject::PhraseType::RunOut);
}

Vec3 RunnerHumanoidController::RunDirection() {
    Ref<SceneObject> threat = Disturber ? Ref(&Disturber->Object()) : nullptr;
    if (!threat) {
        if (const Ref<Character::Player> player = PlayerManager::Instance()->Player()) threat = player->Object();
    }
    Vec3 direction = threat ? Normalized(Position() - threat->Position()) : Zero;

    // During a swerve the stashed heading replaces the one away from the threat, which could lead
    // straight back into the obstacle. When the time is up the stash is cleared, and an unblocked
    // next frame flees directly again.
    if (evadeTimer > 0) {
        if (stashedMoveVector == Zero) stashedMoveVector = direction;
        direction = stashedMoveVector;
        evadeTimer -= Time::Delta();
        if (evadeTimer <= 0) stashedMoveVector = Zero;
    }
    if (frontBlocked) {
        if (stashedMoveVector == Zero) stashedMoveVector = direction;
        // The step goes left if the right is blocked, otherwise right. A heading of (0, 0, 1) with
        // right at (1, 0, 0) becomes (0.2, 0, 1), a turn of about 11 degrees.
        direction += Object().Right() * (rightBlocked ? -SwerveStep : SwerveStep);
        // The next frame starts from this stash, so steps add up while the front stays blocked,
        // and each one restarts the full 5 s.
        stashedMoveVector = Normalized(direction);
        evadeTimer = EvadeTime;
    }
    return direction;
}

}  // namespace Game::Enemy
