/*
 * Builds and drives the scene for the physics benchmarks. The constructor loads the yard, lays out
 * a square grid of static boxes and puts each car, walker and ragdoll into a square of its own
 * between them. Step then drives or wakes them all before it runs one frame, since they would come
 * to rest without it.
 */
#include "Town.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Wheel.h"

namespace Platform {
namespace {

constexpr float Block = 16;  ///< m between boxes
constexpr int CarCount = 15, WalkerCount = 25, RagdollCount = 4;
constexpr float DropHeight = 2.5f;  ///< m, so that no bone of a tilted ragdoll starts in the ground

/// The middle of one of the squares between the boxes around the origin.
Vec3 Square(int number) {
    // Number 8 is column 1 of row 1, so x and z are both (1 - 3 + 0.5) * 16 = -24. The 44 squares
    // in use fit into the 49 of this grid.
    constexpr int Row = 7;
    return Vec3(number % Row - Row / 2 + 0.5f, 0, number / Row - Row / 2 + 0.5f) * Block;
}

}  // namespace

Town::Town(int boxCount) {
    Running.LoadScene("Yard");
    const int row = CeilToInt(std::sqrt(boxCount));
    for (int i = 0; i < boxCount; ++i) {
        SceneObject& box = SceneObject::Create("Box");
        // Half the height of 8 lifts the box onto the ground. 5000 boxes make rows of 71, the
        // first at x = z = -35 * 16 = -560.
        box.SetPosition(Vec3(i % row - row / 2, 0, i / row - row / 2) * Block + Up * 4.f);
        box.Add<BoxCollider>().SetSize({5, 8, 5});
    }

    int square = 0;
    for (int i = 0; i < CarCount; ++i) {
        Cars.push_back(Running.Spawn("TestCar", {Square(square++) + Vec3(-4.7f, 0, 1.35f)}).Get<RigidBody>());
        for (const Ref<Wheel>& wheel : Cars.back()->GetAllInChildren<Wheel>()) {
            wheel->SetBrakeTorque(0);
            // Only the wheels ahead of the car's origin steer, and their angle stays, which keeps
            // the car circling.
            if (wheel->Object().LocalPosition().z > 0) wheel->SetSteerAngle(SteerAngle);
        }
    }
    for (int i = 0; i < WalkerCount; ++i) {
        Walkers.push_back(Running.Spawn("TestCapsule", {Square(square++)}).Get<RigidBody>());
    }
    for (int i = 0; i < RagdollCount; ++i) {
        SceneObject& ragdoll =
            Running.Spawn("TestRagdoll", {Square(square++) + Up * DropHeight, FromEuler(50 + 60 * i, 0, 20)});
        std::ranges::copy(ragdoll.GetAllInChildren<RigidBody>(), std::back_inserter(Bones));
    }
}

Vec3 Town::WalkVelocity(std::int64_t step) {
    // One degree for each step, so a circle takes 360 steps; the remainder keeps the angle small
    // and exact however long the run.
    return FromEuler(0, step % 360, 0) * Forward * WalkSpeed;
}

void Town::Step() {
    const Vec3 walk = WalkVelocity(Time::StepCount());
    for (const Ref<RigidBody>& car : Cars)
        car->AddLocalForce(Forward * (CarSpeed - Length(car->Velocity())) * car->Mass());
    for (const Ref<RigidBody>& walker : Walkers) walker->SetVelocity(WithY(walk, walker->Velocity().y));
    // Nothing pushes the bones, so they would fall asleep and cost almost nothing.
    for (const Ref<RigidBody>& bone : Bones) bone->Wake();
    Running.Frames(1, Time::StepLength);
}

}  // namespace Platform
