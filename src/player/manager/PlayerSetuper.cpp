/*
 * Fits a hero, or a new model for one, into a scene whose camera, interface and buttons already
 * exist. In a swap the camera is pointed at him first, then he is given the interface parts of the
 * scene's own hero, and last his components are initialised. Since the heroes share the same
 * buttons, a handover has to set their visibility again.
 */
#include "player/manager/PlayerSetuper.h"

#include "camera/CameraManager.h"
#include "camera/controls/ControlPanel.h"
#include "camera/controls/ControlsPanelManager.h"
#include "items/progress/StatsManager.h"
#include "items/upgrades/UISetUpHelper.h"
#include "items/upgrades/UpgradeManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Instantiate.h"
#include "player/body/Player.h"
#include "player/kick/SuperKick.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerSetuperHelper.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

// A panel of a kind that is missing here keeps its buttons as they are, unless it is the Character
// panel.
constexpr std::array AllControlsPanels{ControlsType::Moto, ControlsType::Car, ControlsType::Copter, ControlsType::Mech,
                                       ControlsType::Tank};

void ShowChild(const ControlPanel& panel, std::string_view path, bool shown) {
    if (const Ref<SceneObject> child = panel.Object().FindChild(path)) child->SetActive(shown);
}

/// A hero either turns into vehicles or gets into them.
void ShowVehicleButtons(const ControlPanel& panel, const std::vector<ControlsType>& forms) {
    const ControlsType kind = panel.GetPanelType();
    // With the forms {Car}, the Character panel shows Transformation and hides GetInButton, the
    // Car panel shows Transformation and hides GetOutButton, and the Tank panel shows neither of
    // its two. With no forms, GetInButton and GetOutButton show instead.
    if (kind == ControlsType::Character) {
        ShowChild(panel, "OnGroundControls/Transformation", !forms.empty());
        ShowChild(panel, "OnGroundControls/GetInButton", forms.empty());
    } else if (std::ranges::count(AllControlsPanels, kind)) {
        ShowChild(panel, "Transformation", std::ranges::count(forms, kind) > 0);
        ShowChild(panel, "GetOutButton", forms.empty());
    }
}

}  // namespace

void PlayerInitializer::Describe(Fields<PlayerInitializer>& fields) {
    fields.Add("PlayerAm", &PlayerInitializer::PlayerAm);
    fields.Add("PlayerWc", &PlayerInitializer::PlayerWc);
    fields.Add("PlayerStatus", &PlayerInitializer::PlayerStatus);
    fields.Add("WaterSensor", &PlayerInitializer::WaterSensor);
}

void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Require<AnimationController>();
    if (!PlayerWc) PlayerWc = Require<WeaponController>();
    if (!PlayerStatus) PlayerStatus = Require<Player>();
    if (!WaterSensor) WaterSensor = GetInChildren<SurfaceSensor>();
    // This runs again on the scene's own hero when he is brought back, so these calls must bear
    // being repeated on the same objects.
    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization();
    WaterSensor->Init();
}

void PlayerSetuperHelper::Describe(Fields<PlayerSetuperHelper>& fields) {
    fields.Add("PlayerScript", &PlayerSetuperHelper::PlayerScript);
    fields.Add("WeaponController", &PlayerSetuperHelper::WeaponController);
    fields.Add("AnimationController", &PlayerSetuperHelper::AnimationController);
    fields.Add("Initializer", &PlayerSetuperHelper::Initializer);
    fields.Add("CameraModeType", &PlayerSetuperHelper::CameraModeType);
    fields.Add("CollisionConfigName", &PlayerSetuperHelper::CollisionConfigName);
    fields.Add("Rope", &PlayerSetuperHelper::Rope);
    fields.Add("SuperFly", &PlayerSetuperHelper::SuperFly);
    fields.Add("SuperKick", &PlayerSetuperHelper::SuperKick);
    fields.Add("TransformationControlsPanels", &PlayerSetuperHelper::TransformationControlsPanels);
}

void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& setup) {
    CameraManager::Instance()->SetCameraTarget(setup.Object());
    const Ref<UISetUpHelper> ui = FindInScene<UISetUpHelper>(Inactive::Include);
    const Ref<UpgradeManager> upgrades = FindInScene<UpgradeManager>(Inactive::Include);
    // If either of the two is missing, the panels stay as they are.
    if (ui && upgrades) upgrades->Panels = ui->Panels;
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& setup, const PlayerSetuperHelper& defaultSetup) {
    // When the scene's own hero returns, both setups are the same one and these assignments change
    // nothing.
    setup.WeaponController->AmmoText = defaultSetup.WeaponController->AmmoText;
    setup.WeaponController->WeaponImage = defaultSetup.WeaponController->WeaponImage;
    setup.PlayerScript->Health->StatDisplay = defaultSetup.PlayerScript->Health->StatDisplay;
    setup.PlayerScript->stats->stamina->StatDisplay = defaultSetup.PlayerScript->stats->stamina->StatDisplay;
    setup.AnimationController->FlyInputs = defaultSetup.AnimationController->FlyInputs;
    // The last hero may have left the shared buttons shown or hidden, so they are set either way
    // from this hero's own flags.
    setup.AnimationController->SetFlyInputsActive(setup.SuperFly);
    setup.AnimationController->ShootRopeButtons = defaultSetup.AnimationController->ShootRopeButtons;
    setup.AnimationController->SetRopeButtonsActive(setup.Rope);
    setup.AnimationController->SprintButton = defaultSetup.AnimationController->SprintButton;
    if (const Ref<SceneObject> sprint = setup.AnimationController->SprintButton) sprint->SetActive(true);
    const Ref<SuperKick> kick = setup.GetInChildren<SuperKick>(), defaultKick = defaultSetup.GetInChildren<SuperKick>();
    if (kick && defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;

    if (const Ref<ControlsPanelManager> controls = ControlsPanelManager::Instance()) {
        // Inactive panels are included, since their buttons must already be right when they are
        // opened.
        for (const Ref<ControlPanel>& panel : controls->GetAllInChildren<ControlPanel>(Inactive::Include)) {
            ShowVehicleButtons(*panel, setup.TransformationControlsPanels);
        }
    }
}

SceneObject& PlayerSetuper::SwitchModel(const PlayerSetuperHelper& setup, const SceneObject& modelTemplate,
                                        SceneObject& oldModel) {
    SceneObject& model = Instantiate(modelTemplate, {.Parent = oldModel.Parent(), .At = oldModel.WorldPose()});
    // The animator plays on the first skeleton that it finds.
    model.SetSiblingIndex(oldModel.SiblingIndex());
    for (const std::string_view name : {"WeaponsPlaceholder", "HookPlaceholder", "LeftWeaponsPlaceholder"}) {
        const Ref<SceneObject> held = oldModel.FindDescendant(name);
        // A placeholder goes to the bone that has the same name as its old parent. If the new
        // model has no such bone, it stays on the old model and is lost if the caller destroys
        // that.
        const Ref<SceneObject> hand = held ? model.FindDescendant(held->Parent()->Name()) : nullptr;
        if (!hand) continue;
        // Looked up before the move, while the name can still mean just the new model's own
        // placeholder.
        if (const Ref<SceneObject> empty = hand->FindChild(name)) empty->Destroy();
        // The local pose keeps the grip relative to the hand, wherever the new hand is.
        held->SetParent(hand, Keep::LocalPose);
    }
    setup.PlayerScript->SetRootModel(model);
    setup.AnimationController->CharacterModel = model;
    // Comes after the new model has taken its place before the old one, so that its skeleton is
    // the one found.
    setup.AnimationController->MainAnimator->Rebind();
    return model;
}

}  // namespace Game::Character
