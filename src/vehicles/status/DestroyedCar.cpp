/*
 * Throws the wheels off a wreck and later puts them back so that the pooled object can be used
 * again. Init records where the wheels belong and pushes them away; DeInitWithDelay starts the
 * routine that restores them and returns the wreck. The recorded poses connect the two, so Init
 * has to come first.
 */
#include "vehicles/status/DestroyedCar.h"

#include "foundation/pool/PoolManager.h"
#include "platform/physics/RigidBody.h"

namespace Game::Vehicle {

void DestroyedCar::Describe(Fields<DestroyedCar>& fields) {
    fields.Add("LeftWheels", &DestroyedCar::LeftWheels);
    fields.Add("RightWheels", &DestroyedCar::RightWheels);
    fields.Add("WheelPushStrength", &DestroyedCar::WheelPushStrength);
}

void DestroyedCar::Init() {
    // Recorded once, while the wheels are still attached; later uses rely on Reassemble having
    // restored the same poses.
    if (startedTranforms.empty()) {
        for (const auto* side : {&LeftWheels, &RightWheels}) {
            for (const Ref<RigidBody>& wheel : *side) {
                if (!wheel) continue;
                const SceneObject& object = wheel->Object();
                startedTranforms.push_back({wheel->Object(), object.LocalPosition(), object.LocalRotation()});
            }
        }
    }
    const Vec3 right = Object().Right();
    for (const auto& [side, outward] : {std::pair{&LeftWheels, -right}, {&RightWheels, right}}) {
        for (const Ref<RigidBody>& wheel : *side) {
            if (!wheel) continue;
            // Detached first, so that the wheel moves freely in the world and no longer follows
            // the wreck.
            wheel->Object().SetParent(nullptr);
            wheel->AddForce(outward * WheelPushStrength);
        }
    }
}

void DestroyedCar::DeInitWithDelay(float delay) {
    Run(Reassemble(delay));
}

Routine DestroyedCar::Reassemble(float delay) {
    co_await Seconds(delay);
    for (const StartedTranform& part : startedTranforms) {
        if (!part.Object) continue;
        part.Object->SetParent(Object(), Keep::LocalPose);
        part.Object->SetLocalPose({part.LocalPosition, part.LocalRotation});
        if (const Ref<RigidBody> body = part.Object->Get<RigidBody>()) {
            // A wheel that was still rolling would otherwise carry its speed into the next use.
            body->SetVelocity(Zero);
            body->SetAngularVelocity(Zero);
        }
    }
    // Comes last: the wheels must hang under the wreck again to go home with it.
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(Object()));
}

}  // namespace Game::Vehicle
