#pragma once

#include <map>

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "vehicles/autopilot/CollisionTrigger.h"

namespace Platform {
class AudioSource;
class BoxCollider;
class NavigationAgent;
class RigidBody;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
}

namespace Game::Vehicle {

class DrivableVehicle;
class SimpleWheelController;

/// Drives a police car after the hero, or his car: by force along its heading, round what its five sensor boxes touch,
/// backing out when it is stuck, and, once he stands still close by, stops and lets its officer out. It rides on a
/// pooled object under the car, which has no controller of its own while it drives itself.
class Autopilot : public Component, public IInitable {
public:
    enum class Tactic { Chase, WaypointTour };
    using Sensor = CollisionTrigger::Sensor;

    static constexpr float KmhPerMps = 3.6f;
    static constexpr float DropPathSampleDistance = 50;   ///< m of the way ahead that must not lie in water
    static constexpr float DestinationPeriod = 1;         ///< s between requests for a new way
    static constexpr float TurnBackSpeedShare = 0.1f;     ///< of the cruise speed, while it turns round
    static constexpr float FrontSlowDown = 0.95f;         ///< of its own speed, while something is ahead
    static constexpr float SideSteer = 0.5f;              ///< away from what a side box touches
    static constexpr float DropSpeed = 5;                 ///< m/s below which the officer may get out
    static constexpr float ClosingMargin = 5;             ///< m/s: a moving thing counts once caught up this fast
    static constexpr float AlwaysRealWheelsDistance = 6;  ///< m from the camera
    static constexpr float SimulatedPullFactor = 5;       ///< with wheels that only turn, it slides on its box
    static constexpr float SlowUpdatePeriod = 0.5f;       ///< s between re-sizings of the sensors
    static constexpr float MinDirectionLength = 1e-5f;
    static constexpr float TopSpeedSteerFactor = 1.2f;  ///< of the top speed, where the wheels no longer turn

    /// m of each box per m/s of speed, and m that it reaches at a stop.
    static constexpr float SensorsExpanders[] = {2, 1, 1, 1, 1};
    static constexpr float SensorsShift[] = {0, 0, 0, 3, 3};

    // Tuning.
    std::string WaterAreaName = "Water";    ///< where the officer may not be let out
    float SteerMaxAngle = 60;               ///< degrees at full lock
    float RotateForce = 10000;              ///< N·m of yaw at full lock, with real wheels
    float PullForce = 300000;               ///< N at full throttle
    float EngineTorque = 10000;             ///< N·m over all real wheels at full throttle
    float BrakeTorque = 10;                 ///< N·m on each wheel when it stops
    float OnBrakeForceMultiplier = 3;       ///< of the pull, against its own motion
    float StabilizationForce = 1000000;     ///< per second, that keeps it upright
    float CheckDistance = 10;               ///< m within which a waypoint is reached
    float SpeedLimit = 100;                 ///< km/h of the push at the start, and of a tour
    float SpeedAccuracy = 5;                ///< km/h of speed error that gives full throttle
    float SimulatedReverseSpeed = 12;       ///< km/h it backs at most on shown wheels, as real ones would reach
    float CheckChaseDistance = 2;           ///< m from the aim point where it stops
    float NavigatorToUseDistance = 30;      ///< m beyond which it follows the way over the navigation mesh
    float TargetForwardShift = 5;           ///< m ahead of the target, where it aims
    float SensorSizeVelocityFactor = 0.6f;  ///< m of sensor per m/s
    float MaxSensorVelocity = 50;           ///< m/s beyond which the sensors grow no more
    float StackVelocity = 3;                ///< km/h below which it counts as stuck
    float StackTimeToAction = 3;            ///< s of being stuck, in all, before it backs out
    float OneWayTime = 1;                   ///< s of driving forward at the end of backing out
    float MaxTargetVelocityToDrop = 5;      ///< km/h of the target below which the officer gets out
    float ExitBlockedCheckFreq = 2;         ///< s between tries to let him out
    float DistanceToSwitchWheel = 40;       ///< m within which it has real wheels while it is seen
    float MaxDistanceToDrop = 20;           ///< m of flat distance to a stopped target
    Ref<SceneObject> Triggers;              ///< the parent of the five sensor boxes
    Ref<NavigationAgent> NavMeshAgent;      ///< on a child: only for the way
    LayerMask DropPassengersBlockingLayer;  ///< what keeps the driver's door shut

    // While it lives.
    bool DriverExit = false;
    bool DriverWasKilled = false;
    std::vector<Ref<SceneObject>> waypoints;
    int waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    Ref<RigidBody> target;
    Ref<DrivableVehicle> drivableVehicle;
    std::vector<Ref<SimpleWheelController>> wheels;
    std::vector<Ref<SimpleWheelController>> steeringWheels;
    Ref<RigidBody> rootBody;
    Ref<AudioSource> engineAudioSource;
    Ref<HitEntity> instanceDriver;  ///< the officer who got out
    float speed = 0;                ///< m/s along its heading, negative in reverse
    float cruiseVel = 20;           ///< km/h
    bool frontS = false, leftS = false, leftBlockS = false, rightS = false, rightBlockS = false;
    float stackTimer = 0;
    bool isStacked = false;
    bool isWorking = false;
    float exitBlockTime = 0;  ///< s until the next try to let him out
    int stackSteerSign = 0;
    float lastTimeSetDestination = -Infinity;
    std::map<Sensor, Ref<BoxCollider>> sensors;

    static void Describe(Fields<Autopilot>& fields);

    /// After the hero, starting at the car's top speed.
    void InitChase(Ref<RigidBody> vehicleBody);
    /// Round the points, from the nearest, at a speed of its own.
    void InitWaypointTour(std::vector<Ref<SceneObject>> tour, Ref<RigidBody> vehicleBody);
    void Init(Tactic newTactic, Ref<RigidBody> vehicleBody);
    void Init() override {}
    /// Stops, and lets go of the car.
    void DeInit() override;

    /// Stops, and lets the officer out.
    virtual void DropPassangers();
    /// The officer who got out has died.
    virtual void DropedCopKillEvent();
    /// The car goes back while its officer still lives: he stops telling it of his death, and answers for the
    /// police slot himself. With nobody out, the car frees the slot.
    virtual void ChangeDropedCopKillEvent();

    void OnSensorStay(Collider& otherCollider, Sensor sensor);
    /// Sizes the boxes for the speed: twice a second while it drives.
    void ResizeSensors();
    void Drowning();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ChaseStep();
    void WaypointTourStep();
    /// The throttle from the wanted speed, and the steer bent away from what the sensors touch.
    float ApplySensors(float wantedKmh, float& steer) const;
    void StuckRecovery(float& throttle, float& steer);
    void Throttle(float throttle);
    void Steering(float steer);
    void TryToDrop();
    bool CanDrop() const;
    void RequestDestination(Vec3 point);
    void PlaceSensors();
    void SwitchWheels();
    bool Simulated() const;
    void ClearSensorFlags();
    void FreeSlotOnReturn(SceneObject& /*officer*/);
    void ReturnOfficerWithCar(SceneObject& /*car*/);

    SlowUpdateProc slowUpdateProc{this, &Autopilot::ResizeSensors, SlowUpdatePeriod};
};

}  // namespace Game::Vehicle
