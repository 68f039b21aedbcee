#pragma once

#include "camera/shakes/CameraEffect.h"

namespace Game::Character {

/// A smooth, random wobble of the view.
class NoiseShake : public CameraEffect {
public:
    float Size = 1;  ///< degrees for a noise of 1
    float Speed = 10;

    static void Describe(Fields<NoiseShake>& fields);

private:
    void OnUpdate() override;
};

class SprintShake final : public NoiseShake {};
class Earthquake final : public NoiseShake {};

/// Moves the camera on a damped spring. Without a mass there is no effect.
class SpringShake : public CameraEffect {
public:
    float Mass = 0;
    float Distance = 0;  ///< m by which the spring is stretched at first
    float Strength = 0;
    float Damping = 0;

    static void Describe(Fields<SpringShake>& fields);

protected:
    void OnPlay() override;
    /// Returns the weight of the spring's new stretch under the fade.
    float AdvanceSpring();

    float stretch = 0;  ///< m
    float velocity = 0;
};

/// The dip of a hard landing.
class Fall final : public SpringShake {
public:
    float Force = 0;  ///< m/s added to the spring in each of the first frames
    int ForceFrames = 0;
    float ImpactVelocity = 0;  ///< m/s, set by the caller; limits the depth

    static void Describe(Fields<Fall>& fields);

private:
    void OnPlay() override;
    void OnUpdate() override;

    int frameCounter = 0;
};

class Stomp final : public SpringShake {
    void OnUpdate() override;
};

/// A wobble, and a swing along the line to the blast.
class ExplosionCFX final : public SpringShake {
public:
    Vec3 position;  ///< of the blast, set by the caller
    float Size = 1;
    float Speed = 10;

    static void Describe(Fields<ExplosionCFX>& fields);

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 towardsBlast;
};

/// Tips the view up, and eases it back.
class FireKick final : public CameraEffect {
public:
    float KickTime = 0;   ///< s on the way up
    float KickAngle = 0;  ///< degrees, set by the caller

    static void Describe(Fields<FireKick>& fields);

private:
    void OnPlay() override;
    void OnUpdate() override;
};

/// Swings the view to and fro about one axis, holding the camera where it was.
class HeadShake : public CameraEffect {
public:
    float Angle = 1;   ///< degrees
    float Speed = 10;  ///< radians of the swing's phase in a second

    static void Describe(Fields<HeadShake>& fields);

protected:
    explicit HeadShake(Vec3 eulerAxis) : eulerAxis(eulerAxis) {}

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 eulerAxis;
    Vec3 origPos;
};

class Yes final : public HeadShake {
public:
    Yes() : HeadShake({1, 0, 0}) {}
};

class No final : public HeadShake {
public:
    No() : HeadShake({0, 1, 0}) {}
};

}  // namespace Game::Character
