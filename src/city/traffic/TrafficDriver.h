#pragma once

#include "foundation/Game.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Platform {
class AudioSource;
class BoxCollider;
class RigidBody;
}  // namespace Platform

namespace Game::Vehicle {
class DrivableVehicle;
class SimpleWheelController;
}  // namespace Game::Vehicle

namespace Game::Traffic {

struct RoadPoint;

/// Drives a car of the city's traffic from lane to lane, by pushing and turning its body: toward the end of its lane,
/// back to the lane's line when it drifts, slower near a point with a speed limit, and not at all while something
/// stands in its front sensor, at which it honks. It picks the next link at random at each lane's end, and hands the
/// car back to the traffic once it is out of the active sectors and out of sight.
class TrafficDriver final : public Component {
public:
    static constexpr float StabilizationForce = 1000000;      ///< per unit of step time, to keep it upright
    static constexpr float ReturnToLineSpeed = 3;             ///< how hard a drift is turned back toward the lane
    static constexpr float LineFollowAccuracy = 0.1f;         ///< of a lane's width that it may drift
    static constexpr float SpeedAccuracy = 0.1f;              ///< m/s of speed error that needs no throttle
    static constexpr float MinSpeedValue = 0.2f;              ///< of the cruise speed, at the sharpest turn
    static constexpr float StayTimeout = 0.3f;                ///< s that the road stays blocked after the last touch
    static constexpr float CollideTriggerSpeedCoef = 1.2f;    ///< m of front sensor per m/s
    static constexpr float MinTriggerSize = 2;                ///< m, the shortest front sensor
    static constexpr float KlaxonTimeoutMin = 3;              ///< s between horn blasts, at least
    static constexpr float KlaxonTimeoutMax = 15;             ///< s, at most
    static constexpr float SpeedLimitDistance = 30;           ///< m from a point at which its speed limit counts
    static constexpr float SpeedLimit = 100;                  ///< km/h, the fastest cruise
    static constexpr float OnBrakeForceMultiplier = 3;        ///< of the pull, reached while braking
    static constexpr float OnBrakeForceRate = 3;              ///< 1/s
    static constexpr float AccelerationImitationRate = 0.4f;  ///< 1/s at which a start-up reaches its full pull
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr std::string_view PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 0.2f;  ///< s in which it takes the speed of the car ahead

    static constexpr float NextLaneDistance = 3;       ///< m from a lane's end at which the next begins
    static constexpr float NearCameraDistance = 6;     ///< m; closer, the wheels always carry it
    static constexpr float SeenWheelsDistance = 30;    ///< m; closer and in view, they carry it too
    static constexpr float OutOfRangeDelay = 2;        ///< s a car spawned outside the active sectors may stay
    static constexpr float StuckDistance = 0.25f;      ///< m moved in a slow update below which it is stuck
    static constexpr float UnstuckStep = 0.1f;         ///< m it is moved forward then
    static constexpr float SlowUpdatePeriod = 0.5f;    ///< s
    static constexpr float SideSlipDamping = 20;       ///< 1/s at which sliding sideways dies away on shown wheels
    static constexpr float SimulatedPullFactor = 10;   ///< the pull on shown wheels, which have no grip to drive it
    static constexpr float SimulatedTurnRate = 0.1f;   ///< 1/s at which shown wheels turn the body toward the lane
    static constexpr float TopSpeedSteerShare = 1.2f;  ///< of the top speed at which the steering has no lock left
    static constexpr float SensorCentreShare = 0.51f;  ///< of the sensor's size: it sits ahead of and above the seat
    static constexpr float SameHeading = 1e-10f;       ///< squared difference of two forwards that are one
    static constexpr int CruiseShareMin = 20;          ///< % of the top speed, at least
    static constexpr int CruiseShareMax = 39;          ///< %, at most

    /// The number of the obstacle layer: -1 until the first driver is made.
    static inline int PseudoObstacleLayerNumber = -1;

    Ref<AudioSource> EngineAudioSource;  ///< optional, on the driver's template

    // While it drives.
    Ref<RigidBody> RootBody;
    Ref<SceneObject> InitialPoint;  ///< the seat of the car's driver
    bool IsControlled = true;
    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;
    RoadPoint* fromPoint = nullptr;  ///< owned by the traffic's road map
    RoadPoint* toPoint = nullptr;
    Vec3 target{0};     ///< the end of the lane
    Vec3 startLine{0};  ///< its start
    int line = 1;
    float cruiseVel = 20;  ///< km/h
    Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<Ref<Vehicle::SimpleWheelController>> wheels;
    std::vector<Ref<Vehicle::SimpleWheelController>> steeringWheels;
    float speed = 0;  ///< m/s along the body's forward
    float stayTimeout = 0;
    Ref<BoxCollider> trigger;  ///< the front sensor
    float klaxonTimeout = KlaxonTimeoutMin;
    float initTime = 0;  ///< s since the scene loaded, at Init
    Vec3 initPoint{0};   ///< where it started
    bool roadBlocked = false;
    float accelerationImitation = 1;                ///< 0 after a stop, growing to 1: a gentle start
    float steer = 0;                                ///< -1..1
    Ref<Vehicle::DrivableVehicle> lastVehicle;      ///< met by the sensor while it takes its start speed
    Ref<SceneObject> pseudoObsacleObject;           ///< likewise, an obstacle of a red light
    Ref<Vehicle::DrivableVehicle> blockingVehicle;  ///< the car it waits for, while it waits for one
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    bool isMotorcycle = false;
    Vec3 lastPosition{0};
    Vec3 dirVector{0};   ///< from the body to the lane's end
    Vec3 dir{0};         ///< where it wants to go, of unit length
    float throttle = 0;  ///< -1, 0 or 1

    static void Describe(Fields<TrafficDriver>& fields);

    /// Takes the car onto the lane `line` of the link from `fromPoint` to `toPoint`.
    void Init(Ref<RigidBody> rb, Ref<SceneObject> initialPoint, RoadPoint* fromPoint, RoadPoint* toPoint, int line);
    /// Lets the car go: the wheels idle and straight, the engine silent.
    void DeInit();
    /// Stops driving and holds the wheels.
    void DisableControll();
    /// m/s: nothing while the road is blocked, and the speed limit of a point that is near.
    float CalcCurrentCruiseVel() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    bool FirstWheelSimulated() const;
    void ChooseWheelMode();
    void Honk(float frameTime);
    void Turn(float frameTime);
    void ControlStep(float stepTime);
    void ReduceSideSlip(float stepTime);
    void SlowUpdate();
    bool IsSeen() const;
    bool GoesFirst(Vehicle::DrivableVehicle& ahead) const;
    Routine StartSpeedRoutine();

    SlowUpdateProc slowUpdateProc{this, &TrafficDriver::SlowUpdate, SlowUpdatePeriod};
};

}  // namespace Game::Traffic
