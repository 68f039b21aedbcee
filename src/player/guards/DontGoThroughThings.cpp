/*
 * Follows a point above the player's feet from one physics step to the next and, while he is in
 * the air, casts a line between the two places. The first solid thing on it stops and slows him.
 */
#include "player/guards/DontGoThroughThings.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/locomotion/AnimationController.h"

namespace Game::Character {

void DontGoThroughThings::Describe(Fields<DontGoThroughThings>& fields) {
    fields.Add("layerMask", &DontGoThroughThings::layerMask);
    fields.Add("skinWidth", &DontGoThroughThings::skinWidth);
}

void DontGoThroughThings::OnStart() {
    // SetPrevPostion may get here before the regular start, which must then not overwrite the
    // position it was given.
    if (myRigidbody) return;
    myRigidbody = Require<RigidBody>();
    myCollider = Require<Collider>();
    controller = Require<AnimationController>();
    const Vec3 extents = myCollider->WorldBounds().Size() / 2.f;
    // Half extents of 0.3, 0.9 and 0.3 with a skinWidth of 0.1 give 0.27.
    partialExtent = std::min({extents.x, extents.y, extents.z}) * (1 - skinWidth);
    previousPosition = Position() + Offset;
    previousTime = Time::Now();
}

void DontGoThroughThings::SetPrevPostion(Vec3 position) {
    OnStart();
    previousPosition = position + Offset;
}

void DontGoThroughThings::OnPhysicsStep() {
    if (!controller->AnimOnGround && Time::Now() - previousTime < MinDeltaTime) CheckPath();
    // Kept up on the ground too, so that the first step in the air starts from a fresh point.
    previousTime = Time::Now();
    previousPosition = Position() + Offset;
}

void DontGoThroughThings::CheckPath() {
    const Vec3 point = Position() + Offset;
    if (Distance(previousPosition, point) > LongestStep) return;
    const std::optional<RayHit> hit = Physics::Linecast(previousPosition, point, layerMask);
    if (!hit) return;
    if (hit->Collider->IsTrigger()) {
        // A thin trigger could be jumped over unnoticed, so it is told directly and he flies on.
        hit->Collider->Object().SendTrigger(Hook::TriggerEnter, *myCollider);
        return;
    }
    Object().SetPosition(hit->Point - Normalized(point - previousPosition) * partialExtent);
    // The direction stays: 20 m/s becomes 5, and 3 stays 3.
    myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), SpeedAfterStop));
}

}  // namespace Game::Character
