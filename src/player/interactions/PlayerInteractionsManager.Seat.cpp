// The blend of the hero's skeleton into the pose of the seat, bone by bone, and its way back under his body.

#include "player/interactions/PlayerInteractionsManager.h"
#include "platform/animation/Animator.h"
#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Character {

void PlayerInteractionsManager::TweakSeat() {
    const Ref<AnimationController> body = animationController();
    // Without a seat's pose to blend into, the body is left to its own clip of sitting at the wheel.
    const bool blends = characterHips && driverHips;
    // A running animator would write its own pose over the blend.
    if (blends) body->MainAnimator->SetEnabled(false);
    // The timer is compared before it grows, so with a limit of 1 s and frames of 0.25 s the fifth
    // call brings it to 1.25 and the sixth ends the blend. The share of the blend comes from the
    // vehicle, not from this timer.
    if (tweakTimer > tweakTimeOut) {
        body->tweakStart = false;
        tweakTimer = 0;
        sitInVehicle = true;
    } else {
        tweakTimer += Time::Delta();
    }
    if (LastDrivableVehicle) TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    if (!blends) return;
    MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
    TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
}

// Hung beside the sample, he moves with the vehicle as he blends. The share is of what remains, so
// 0.25 covers a quarter on the first call and about 0.44 after two; from 1 up the pose is copied
// whole.
void PlayerInteractionsManager::MoveCharacterToSitPosition(SceneObject& character, SceneObject& sample, float tic) {
    character.SetParent(sample.Parent());
    if (tic >= 1) return character.SetWorldPose(sample.WorldPose());
    character.SetPosition(Lerp(character.Position(), sample.Position(), Clamp(tic, 0.f, 1.f)));
    character.SetRotation(Slerp(character.Rotation(), sample.Rotation(), tic));
}

void PlayerInteractionsManager::TweakingSkeleton(SceneObject& character, SceneObject& sample, float tic) {
    // Bones are paired by name, so the two skeletons may order their children differently; one
    // without a partner keeps its local rotation, and its children are not visited. A parent is
    // turned before its children, or its turn would carry them off the rotation just set.
    const auto adjust = [tic](auto& self, SceneObject& bone, const SceneObject& pose) -> void {
        bone.SetRotation(tic >= 1 ? pose.Rotation() : Slerp(bone.Rotation(), pose.Rotation(), tic));
        for (int i = 0; i < bone.ChildCount(); ++i) {
            SceneObject& child = bone.Child(i);
            for (int j = 0; j < pose.ChildCount(); ++j) {
                if (pose.Child(j).Name() != child.Name()) continue;
                self(self, child, pose.Child(j));
                break;
            }
        }
    };
    adjust(adjust, character, sample);
    using enum Vehicle::VehicleType;
    const Vehicle::VehicleType kind = LastDrivableVehicle ? LastDrivableVehicle->GetVehicleType() : None;
    // Anything but a two-wheeler counts him as seated from the first step of the blend; on those
    // he waits for the timer in TweakSeat.
    if (kind != Bicycle && kind != Motorbike) sitInVehicle = true;
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    const Ref<Character::Player> player = Player();
    if (!skeletonOfCharacter) return;
    if (on) {
        if (!skeletonInVehicle) return;
        const Ref<SceneObject> seatParent = skeletonInVehicle->Parent();
        skeletonOfCharacter->SetParent(seatParent);
        // Through this object, so that it comes back as the last child of where it was.
        skeletonInVehicle->SetParent(Object());
        skeletonInVehicle->SetParent(seatParent);
        return;
    }
    if (player && player->rootModel) skeletonOfCharacter->SetParent(player->rootModel);
    if (!isAnimatorRebind) return;
    if (const Ref<AnimationController> body = animationController()) body->MainAnimator->Rebind();
    skeletonOfCharacter->SetLocalPose({Zero, NoRotation});
}

// MoveCharacterToSitPosition took the hips under the vehicle's skeleton; without this they would
// stay behind with it.
void PlayerInteractionsManager::ResetCharacterHipsParent() {
    if (characterHips && skeletonOfCharacter) characterHips->SetParent(skeletonOfCharacter);
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    if (const Ref<AnimationController> body = animationController()) body->tweakStart = false;
}

}  // namespace Game::Character
