/*
 * Gives the physics tests their scene, the Yard, with helpers to spawn bodies in it and to advance
 * it by physics steps. Steps runs frames until the step count moves and then lets the test look,
 * while EachStep puts a Stepper into the scene that acts from within the step itself.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace Platform {

/// Runs whatever a test hands it in each physics step.
class Stepper final : public Component {
public:
    // Must be set before the next physics step, as calling an empty function throws.
    std::function<void()> Act;

private:
    void OnPhysicsStep() override { Act(); }
};

class YardTest : public EngineTest {
protected:
    YardTest() { LoadScene("Yard"); }

    /// Calls `look` after each step.
    void Steps(
        int count, const std::function<void()>& look = [] {}) {
        // An ASSERT inside `look` only leaves that function, so the loop itself must stop at a
        // fatal failure.
        for (int i = 0; i < count && !HasFatalFailure(); ++i) {
            for (const auto before = Time::StepCount(); Time::StepCount() == before;) Frames();
            look();
        }
    }

    void EachStep(std::function<void()> act) { SceneObject::Create("Stepper").Add<Stepper>().Act = std::move(act); }

    RigidBody& Crate(Vec3 position) { return Spawn("TestCrate", {position}).Require<RigidBody>(); }

    SceneObject& BuildAt(Vec3 position, std::string_view json, std::string name = "Test") {
        SceneObject& object = Build(json, std::move(name));
        object.SetPosition(position);
        return object;
    }

    RigidBody& Walker(Vec3 position) { return Spawn("TestCapsule", {position}).Require<RigidBody>(); }

    static Vec3 Where(const SceneMember& member) { return member.Object().SteppedPose().Position; }
};

}  // namespace Platform
