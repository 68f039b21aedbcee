/*
 * Sets up the scene that the camera tests share: a player's body, the camera rig following it and
 * two virtual axes that stand for the look stick. Tests add obstacles with Block, steer with Turn
 * and read the result through Yaw, Pitch and DistanceFromHead.
 */
#pragma once

#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/utils/CameraMath.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace Game::Character {

/// The shipped rig, at rest behind a weightless body that stands at the origin.
class CameraTest : public GameTest {
protected:
    void SetUp() override {
        body = &Build(R"({"tag": "Player", "RigidBody": {"UsesGravity": false, "FrozenRotation": "XYZ"},
                          "CapsuleCollider": {"Center": [0, 0.9, 0], "Radius": 0.3, "Height": 1.8}})")
                    .Require<RigidBody>();
        Build(R"({"extends": "CameraRig"})", "GameCamera");
        manager = CameraManager::Instance();
        manager->SetCameraTarget(&body->Object());
        view = &manager->ViewCamera->Object();
        lookX.Register("Horizontal_R");
        lookY.Register("Vertical_R");
        // Gives the camera time to settle, since tests take their starting distance and pitch from
        // here.
        Play(3);
    }

    // The extra text lands inside the JSON object right after the collider, so it must start with
    // a comma.
    SceneObject& Block(Vec3 center, Vec3 size, std::string_view more = "") {
        SceneObject& block = Build(fmt::format(R"({{"layer": "SimpleStaticObject", "BoxCollider": {{}} {}}})", more));
        block.SetPosition(center);
        block.SetLocalScale(size);
        return block;
    }

    Config& Parameters() { return *manager->GetCurrentCameraMode()->Configuration(); }

    /// In one frame, to the right and upwards.
    void Turn(float degreesRight, float degreesUp) {
        // Dividing by the mode's rotation speed makes the turn come out in degrees whatever that
        // speed is set to. At a speed of 2, 90 degrees become an input of about 0.785.
        lookX.Set(Radians(degreesRight) / Parameters().GetFloat("RotationSpeedX"));
        lookY.Set(Radians(degreesUp) / Parameters().GetFloat("RotationSpeedY"));
        Frames();
        // An axis left as it was would keep turning the camera in the frames that follow.
        lookX.Set(0);
        lookY.Set(0);
    }

    float Yaw() const { return DeltaAngle(0, view->Euler().y); }
    /// Degrees downwards.
    float Pitch() const { return DeltaAngle(0, view->Euler().x); }
    // Asks the mode in use at the moment, so the answer may change after SetMode.
    Vec3 Head() const { return manager->GetCurrentCameraMode()->GetTargetHeadPos(); }
    float DistanceFromHead() const { return Distance(view->Position(), Head()); }

    Ref<RigidBody> body;
    Ref<CameraManager> manager;
    Ref<SceneObject> view;
    VirtualAxis lookX, lookY;
};

}  // namespace Game::Character
