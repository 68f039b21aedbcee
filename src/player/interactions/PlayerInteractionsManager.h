#pragma once

#include "foundation/Single.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Platform {
class Sprite;
}

namespace Game::Vehicle {
class DrivableVehicle;
enum class VehicleType;
}  // namespace Game::Vehicle

namespace Game::Character {

class AnimationController;
class Player;

/// The get-in button's picture for each kind of vehicle.
struct SpritesForGetInButton {
    Asset<Sprite> Car;
    Asset<Sprite> Motorbike;
    Asset<Sprite> Bicycle;
    Asset<Sprite> Tank;
    Asset<Sprite> Copter;
    Asset<Sprite> Mech;
    Asset<Sprite> Boat;
    Asset<Sprite> Aircraft;

    static void Describe(Fields<SpritesForGetInButton>& fields);
    /// None for a kind that has no picture of its own.
    const Asset<Sprite>* For(Vehicle::VehicleType kind) const;
};

/// Puts the hero into vehicles and takes him out again, and tells the rest of the game whether he is in one and which.
/// It offers the vehicle about him that he may take, walks him to its door, blends his skeleton into the seat, keeps
/// the get-in and get-out buttons in step, and throws him out when he dies at the wheel. The game scene has one.
class PlayerInteractionsManager final : public Component, public Single<PlayerInteractionsManager, IfMissing::Search> {
public:
    static constexpr float DropFromSpeedCar = 15;                  ///< m/s from which leaving a car is a jump
    static constexpr float DropFromSpeedMoto = 7;                  ///< m/s, the same for a motorcycle
    static constexpr float DropFromSpeedFastMoto = 20;             ///< m/s from which that jump ends on the ground
    static constexpr float waitingTimeForVehicleButtons = 5;       ///< s that a deferred button switch waits
    static constexpr float distanceForDisableGetIn = 6;            ///< m from which an offered vehicle is forgotten
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;  ///< s
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;  ///< s
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< s
    static constexpr float JumpOutFromAircraftAnimationLenght = 1.05f;   ///< s
    static constexpr float GetInMotorcycleAnimationLength = 2;           ///< s before the rider's seat may be hurt
    static constexpr float SearchPeriod = 0.1f;                          ///< s between two choices of a vehicle
    static constexpr float DoorReachSquared = 0.1f;                      ///< m² at which the slide onto the door ends

    /// The one offered to him, then the one that he is in. It stays after he has left it.
    Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10;   ///< per second, of the way left to the door
    float RotatePlayerToVehicleSpeed = 1;  ///< of the turn left, each frame
    bool MovePlayerToVehicle = false;      ///< he slides onto the door point
    Ref<SceneObject> GetInVehicleButton;
    Ref<SceneObject> GetOutVehicleButton;
    Ref<SceneObject> GetInMetroButton;
    SpritesForGetInButton GetInSprites;
    float TweakingTic = 0.2f;  ///< the step of the seat's blend
    float tweakTimer = 0;      ///< s
    float tweakTimeOut = 0;    ///< s
    bool forceEnter = false;   ///< he throws out the driver who sits in it
    std::vector<Ref<Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Ref<Vehicle::DrivableVehicle>> nearestVehicles;
    bool outFromCar = false;  ///< he has just left one: button switches wait
    bool currentStateForGetInButton = false;
    /// From the moment he begins to get in until he is out again.
    bool inVehicle = false;
    /// Once the way in and the blend into the seat are over.
    bool sitInVehicle = false;

    static void Describe(Fields<PlayerInteractionsManager>& fields);

    // Who he is
    static Ref<Character::Player> Player();
    static Ref<Character::AnimationController> animationController();
    Ref<SceneObject> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<SceneObject> CharacterHips() const { return characterHips; }
    Ref<SceneObject> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<SceneObject> DriverHips() const { return driverHips; }
    /// Not while his weapon recharges.
    bool InteractionsAllowed() const;

    // In and out
    /// The get-in button.
    void GetIntoVehicle();
    /// At the end of the walk to the door: he sits down.
    void InteractionWithVehicle(bool isInstantSit);
    /// The get-out button, or a fall from a vehicle with true.
    void GetOutFromVehicle(bool isRaggdol);
    void GetInOutCar(bool goIn);
    void GetInOutBike(bool goIn);
    void GetInOutMoto(bool goIn, bool isRagdoll);
    void GetInOutTank(bool isIn);
    void GetInOutHelicopter(bool goIn);
    void GetInOutAircraft(bool isIn);
    void GetInOutMech(bool goIn);
    /// He died at the wheel.
    void DieInCar();
    /// In without a walk or a clip.
    void InstantEnterVehicle(Vehicle::DrivableVehicle& vehicle, bool isTransformer);
    /// Out without a clip; gives the vehicle that he has left.
    Ref<Vehicle::DrivableVehicle> InstantExitVehicle(bool isTransformer);
    /// His vehicle has blown up under him.
    void ResetGetInOutButtons();
    /// For another hero: nothing is offered.
    void ResetLastDrivableVehicle();

    // What he is doing
    bool IsAbleToInteractWithVehicle() const;
    bool IsPossibleGetOut() const;
    bool IsReplaceOnRagdollAfterAnimation() const;
    bool IsDrivingAVehicle() const;
    /// Where he is for those around: his vehicle while he drives one, else his ragdoll's hips while he lies, else
    /// himself.
    Vec3 GetPlayerPosition() const;
    /// m, in a straight line.
    float DistanceToPlayer(Vec3 position) const { return Distance(position, GetPlayerPosition()); }

    // The vehicles about him
    void NewNearestVehicle(Vehicle::DrivableVehicle& vehicle);
    void AddObstacle(Vehicle::DrivableVehicle& vehicle);
    void RemoveObstacles();
    void ChooseNearestVehicle();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void SlowUpdate();

    // The buttons
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSpriteOnGetInButton(Vehicle::VehicleType vehicleType);

    // His skeleton and the seat's
    void MoveCharacterToSitPosition(SceneObject& character, SceneObject& sample, float tic);
    void TweakingSkeleton(SceneObject& character, SceneObject& sample, float tic);
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void ResetCharacterHipsParent();
    void StopTweakingSkeleton();
    Ref<SceneObject> GetDriverHips(Vehicle::DrivableVehicle& vehicle);

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    /// The slide onto the door.
    void MoveToVehicle();
    /// The blend into the seat.
    void TweakSeat();
    Routine InVehicleButton();
    Routine OutVehicleButton(bool key);
    // The halves of the way out by kind.
    void ExitCar();
    void ExitMoto(bool isRagdoll);
    void ExitBike();
    void ExitTank();
    void ExitMech();
    /// Down on the ground by the door, or a jump out of one in the air.
    void ExitFlying(bool landed, float jumpLength);
    /// The common end of every way out but the instant one.
    void FinishGetOut(Vehicle::DrivableVehicle& vehicle, bool isRaggdol);
    float VehicleSpeed() const;

    Ref<SceneObject> skeletonOfCharacter;
    Ref<SceneObject> characterHips;
    Ref<SceneObject> skeletonInVehicle;
    Ref<SceneObject> driverHips;
    SlowUpdateProc slowUpdateProc{this, &PlayerInteractionsManager::SlowUpdate, SearchPeriod};
};

}  // namespace Game::Character
