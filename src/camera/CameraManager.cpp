/*
 * Drives the camera by passing each stage of a frame to the one current mode, and blends the
 * picture when the mode changes. OnCreated settles the target and the view camera, collects the
 * modes and enters the starting one. SetMode saves the shown pose, from which OnAfterFrame then
 * blends towards the pose that the new mode sets. Effects and collision are added last, on top of
 * the blended pose.
 */
#include "camera/CameraManager.h"

#include "camera/collision/CameraCollision.h"
#include "camera/input/InputManager.h"
#include "camera/shakes/EffectManager.h"
#include "platform/render/Camera.h"

namespace Game::Character {

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.Add("ViewCamera", &CameraManager::ViewCamera);
    fields.Add("ActivateModeOnStart", &CameraManager::ActivateModeOnStart);
    fields.Add("CameraTarget", &CameraManager::CameraTarget);
    fields.Add("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed);
    fields.Add("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax);
    fields.Add("FastTransitionSpeed", &CameraManager::FastTransitionSpeed);
    fields.Add("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax);
    // Writing the watched value goes through SetMode, so it blends like any other change and
    // raises an error for a type that is not registered.
    fields.Watch(
        "mode", [](CameraManager& self) { return self.currMode ? self.currMode->ModeType() : Modes::Type::None; },
        [](CameraManager& self, Modes::Type type) { self.SetMode(type); });
    fields.Watch("transition", &CameraManager::transition);
    fields.Method("ResetCameraMode", &CameraManager::ResetCameraMode);
    fields.Method("SetCameraTarget", &CameraManager::SetCameraTarget);
}

void CameraManager::OnCreated() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = &SceneObject::Create("DummyTarget");
    }
    ReplaceInstance();
    if (!ViewCamera) ViewCamera = Get<Camera>();
    if (!ViewCamera) ViewCamera = Camera::Main();
    // Registering switches the object of each mode off, so it must come before the reset, which
    // switches the starting mode's object on.
    RegisterModes();
    ResetCameraMode();
}

void CameraManager::RegisterModes() {
    if (!Object().Parent()) return;
    for (const Ref<SceneObject>& sibling : Object().Parent()->Children()) {
        const Ref<CameraMode> mode = sibling->Get<CameraMode>();
        if (!mode) continue;
        // The type is the key by which modes are found, so two modes of one type on the siblings
        // are an error.
        if (cameraModes.Contains(mode->ModeType()))
            throw Error("a second camera mode '{}'", EnumName(mode->ModeType()));
        cameraModes.Append(mode->ModeType(), mode);
        sibling->SetActive(false);
    }
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> cameraMode, bool fast) {
    // This returns before the new speed is stored, so asking again for the current mode does not
    // disturb a running blend.
    if (cameraMode == currMode) return currMode;
    fastTranslation = fast;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Object().SetActive(false);
        // A new CameraTransform starts its clock at zero from the pose now on screen, so a change
        // in the middle of a blend continues without a jump. The first mode has nothing to blend
        // from and appears at once.
        oldModeTransform = CameraTransform(*ViewCamera);
        transition = true;
    }
    currMode = cameraMode;
    if (currMode) {
        // The mode has its target before Init, and its object is active before OnActivate and
        // Reset.
        currMode->SetCameraTarget(CameraTarget);
        currMode->Init();
        currMode->Object().SetActive(true);
        currMode->OnActivate();
        currMode->Reset();
    }
    return currMode;
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type modeType, bool fast) {
    return SetMode(GetCameraModeByType(modeType), fast);
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type modeType) const {
    const Ref<CameraMode>* mode = cameraModes.Find(modeType);
    if (!mode) throw Error("Camera Manager not contains moode for '{}' mode type.", EnumName(modeType));
    return *mode;
}

void CameraManager::SetDefaultConfiguration(Modes::Type cameraMode, std::string_view configuration) {
    GetCameraModeByType(cameraMode)->DefaultConfiguration = configuration;
}

void CameraManager::SetCameraTarget(Ref<SceneObject> target) {
    CameraTarget = target;
    // Only the current mode is told; the others receive the stored target when SetMode enters
    // them.
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::SetCameraStatus(bool status) {
    ViewCamera->Object().SetActive(status);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    const Vec3 seen = ViewCamera->WorldToViewport(point);
    // The depth test rejects points behind the camera, whose x and y can still lie between 0 and
    // 1.
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

void CameraManager::RegisterTransitionCallback(Callback<> callback) {
    finishedCallbak.Add(std::move(callback));
}

void CameraManager::UnregisterTransitionCallback(const Callback<>& callback) {
    finishedCallbak.Remove(callback);
}

void CameraManager::OnPhysicsStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnAfterFrame() {
    if (!currMode) return;
    const bool paused = Time::Delta() <= 0;
    const Ref<CameraCollision> collision = CameraCollision::IfAny();
    if (!paused) {
        // The tilt of the last frame comes off before the mode works, or it would be carried into
        // the new pose.
        if (collision) collision->RemoveTilt();
        currMode->PostUpdate();
    }
    if (transition) {
        // Without a target the camera is its own pivot, which gives the goal no bearing, and the
        // blend then ignores bearings.
        const Vec3 pivot = currMode->Target ? currMode->Target->Position() : ViewCamera->Position();
        // The mode's pose is the goal, and the blended one replaces it. With the normal defaults,
        // 0.25 s into the 1 s the smoothing time is 0.75 × 0.5 = 0.375 s.
        transition = oldModeTransform.Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax(), pivot);
        if (!transition) finishedCallbak();
    }
    // What follows adds to a fresh pose, and would pile up on one that stands still.
    if (paused) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PostUpdate();
    // The mode is tested again because a callback of the finished blend may have changed it.
    // Coming after the effects, this also corrects a shaken pose.
    if (collision && currMode && currMode->Target) currMode->KeepClear(*collision);
}

}  // namespace Game::Character
