/*
 * Makes the camera's components and configs known to the content system, in groups that cover the
 * manager and modes, configs, collision, shakes, input and on-screen controls. RegisterTypes calls
 * it along with the other modules' functions, before Start loads the first scene.
 */
#include "camera/Register.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/collision/TransparencyManager.h"
#include "camera/config/Configs.h"
#include "camera/controls/ButtonAdapters.h"
#include "camera/controls/ControlsPanelManager.h"
#include "camera/controls/JoyPad.h"
#include "camera/controls/KeysLook.h"
#include "camera/controls/Panels.h"
#include "camera/controls/Pedals.h"
#include "camera/controls/SteeringWheel.h"
#include "camera/input/GameInput.h"
#include "camera/input/InputManager.h"
#include "camera/modes/DeadCameraMode.h"
#include "camera/modes/FlyCameraMode.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/modes/VehicleCameraMode.h"
#include "camera/shakes/EffectManager.h"
#include "camera/shakes/Shakes.h"
#include "platform/content/Types.h"

namespace Game {

// A new camera type that content should be able to use needs its include above and a place in one
// of these lists.
void RegisterCameraTypes() {
    using namespace Character;
    Types::Register<CameraManager, ThirdPersonCameraModeBIG, FlyCameraMode, VehicleCameraMode, DeadCameraMode>();
    // CameraCollision requires a Config as soon as it is created and reads its settings by name,
    // so configs have to be registered as well as the components that use them.
    Types::Register<ThirdPersonConfigBIG, FlyConfig, CarConfig, DeadConfig, CollisionConfig>();
    Types::Register<CameraCollision, IgnoreCollision, TransparentCollision, TransparencyManager>();
    Types::Register<EffectManager, SprintShake, Earthquake, Fall, Stomp, ExplosionCFX, FireKick, Yes, No>();
    Types::Register<InputManager, ThirdPersonInput>();
    Types::Register<JoyPad, LookControlsSwitcher, SteeringWheel, ControlButtonManager>();
    Types::Register<ButtonOnDown, ButtonOnUp, InputButton, KeysLook, Pedals, Pedal>();
    Types::Register<ControlsPanelManager, SubPanelsController, SubPanel, SubCharacterPanel>();
    Types::Register<CharacterControlPanel, CharacterFlyControlPanel, CarControlPanel, BikeControlPanel>();
    Types::Register<TankControlPanel, MechControlPanel, HelicopterControlPanel, AircraftControlPanel>();
}

}  // namespace Game
