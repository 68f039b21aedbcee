#pragma once

#include "camera/CameraTransform.h"
#include "camera/modes/CameraMode.h"
#include "foundation/Single.h"

namespace Game::Character {

/// Owns the game's camera, and drives the one mode that is current. The modes are on its object's siblings.
class CameraManager final : public Component, public Single<CameraManager, IfMissing::Search> {
public:
    Ref<Camera> ViewCamera;               ///< if none, that on this object or else the scene's main one
    Ref<CameraMode> ActivateModeOnStart;  ///< also the mode that ResetCameraMode returns to
    Ref<SceneObject> CameraTarget;
    float NormalTransitionSpeed = 0.5f;  ///< s of smoothing, so larger is slower
    float NormalTransitionTimeMax = 1;   ///< s
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;

    static void Describe(Fields<CameraManager>& fields);

    /// Blends into a mode, unless it is the current one. With none, the camera stays where it is.
    Ref<CameraMode> SetMode(Ref<CameraMode> cameraMode, bool fastTranslation = false);
    Ref<CameraMode> SetMode(Modes::Type modeType, bool fastTranslation = false);
    void ResetCameraMode() { SetMode(ActivateModeOnStart); }
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Raises an error when the rig has no such mode.
    Ref<CameraMode> GetCameraModeByType(Modes::Type modeType) const;
    void SetDefaultConfiguration(Modes::Type cameraMode, std::string_view configuration);

    void SetCameraTarget(Ref<SceneObject> target);
    void SetCameraStatus(bool status);
    /// A point on the very edge of the picture is outside.
    bool IsInCameraFrustrum(Vec3 point) const;

    void RegisterTransitionCallback(Callback<> callback);
    void UnregisterTransitionCallback(const Callback<>& callback);
    float TransitionSpeed() const { return fastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return fastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void RegisterModes();

    OrderedMap<Modes::Type, Ref<CameraMode>> cameraModes;
    Ref<CameraMode> currMode;
    CameraTransform oldModeTransform;
    Event<> finishedCallbak;
    bool transition = false;
    bool fastTranslation = false;
};

}  // namespace Game::Character
