#pragma once

#include "camera/modes/Modes.h"
#include "foundation/Game.h"

namespace Platform {
class Camera;
}

namespace Game::Character {

class CameraCollision;
class Config;
class InputManager;

/// One way of placing the camera. Its object is active only while it is the manager's current mode.
class CameraMode : public Component {
public:
    Ref<SceneObject> Target;                       ///< set by the manager
    std::string DefaultConfiguration = "Default";  ///< selected at each activation
    bool EnableLiveGUI = false;                    ///< shows a window for tuning its parameters

    static void Describe(Fields<CameraMode>& fields);

    virtual Modes::Type ModeType() const = 0;

    // The manager calls Init, OnActivate and Reset, in this order, each time the mode becomes current.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void Reset() {}
    virtual void OnDeactivate() {}

    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Places the camera.
    virtual void PostUpdate() {}
    /// Has the collision move the camera, once it is placed, out of whatever it would be inside or behind.
    virtual void KeepClear(CameraCollision& collision);

    virtual void SetCameraTarget(Ref<SceneObject> target) { Target = target; }
    /// Blends into a configuration such as "Sprint". One that the mode does not have changes nothing.
    virtual void SetCameraConfigMode(std::string_view modeName);
    Ref<Config> Configuration() const { return config; }

    Vec3 GetTargetHeadPos() const;

protected:
    /// Where the target is, or else the point looked at.
    Vec3 TargetPosition() const { return Target ? Target->Position() : cameraTarget; }
    /// The parameter "TargetOffset", which is to the right of, above and ahead of a level camera.
    Vec3 GetOffsetPos() const;
    /// Where the camera looks now.
    Vec3 ViewDirection() const;
    /// Closes in on the distance that is free, or backs out to it.
    void ApproachDistance(float freeDistance);
    void PlaceCamera(Vec3 direction, float distance);

    Ref<Camera> viewCamera;
    Ref<InputManager> inputManager;
    Ref<CameraCollision> collision;
    Ref<Config> config;
    Vec3 cameraTarget;         ///< the point looked at
    float targetDistance = 0;  ///< m behind it

private:
    void EnableOrthoCamera(bool status);
    float WantedHeadOffset() const;

    float headOffset = 0;  ///< m; eased, so that crouching does not jolt a camera that is close to the head
};

}  // namespace Game::Character
