#include "platform/physics/detail/Axle.h"

#include "platform/physics/detail/Space.h"

namespace Platform::Dynamics {
namespace {

constexpr int Rounds = 4;
/// The sideways slip, as a share of the rolling speed, at which a tyre gives all of its grip.
constexpr float PeakSlip = 0.08f;
/// m/s below which a brake holds the wheel however weak it is.
constexpr float HoldingSpeed = 0.5f;
/// A wheel that is pressed past its stop comes back at this rate (1/s), and no faster than this (m/s).
constexpr float StopRecovery = 10, StopSpeed = 1;
constexpr float TopSpin = 400;  ///< rad/s
/// Ground that is steeper to the suspension than this cosine is not driven up as if it were a ramp.
constexpr float SteepestGround = 0.5f;

/// One direction in which a wheel pushes the body.
class Lever {
public:
    Lever() = default;
    Lever(Body& body, Vec3 arm, Vec3 direction, Vec3 groundVelocity)
        : body(&body),
          direction(direction),
          torque(Cross(arm, direction)),
          turn(body.InverseInertia * torque),
          groundSpeed(Dot(groundVelocity, direction)),
          give(1 / body.Mass + Dot(torque, turn)) {}

    float Speed() const { return Dot(body->Velocity, direction) + Dot(body->Spin, torque) - groundSpeed; }
    /// The speed that it would have without an impulse that has been applied.
    float SpeedWithout(float impulse) const { return Speed() - impulse * give; }
    /// m/s for each N·s.
    float Give() const { return give; }

    void Apply(float impulse) const {
        body->Velocity += direction * (impulse / body->Mass);
        body->Spin += turn * impulse;
    }
    void Replace(float& applied, float impulse) const { Apply(impulse - std::exchange(applied, impulse)); }

private:
    Body* body = nullptr;
    Vec3 direction, torque, turn;
    float groundSpeed = 0, give = 0;
};

/// One wheel through one step.
class Rolling {
public:
    /// `share` is the kilograms that it carries at rest.
    Rolling(Axle& rolled, float share, float gravity) : axle(&rolled), wheel(rolled.Owner) {
        radius = wheel->Radius() * axle->Scale;
        inertia = std::max(wheel->Mass * radius * radius / 2, 1e-3f);
        brake = std::abs(wheel->BrakeTorque()) * StepLength;
        if (!std::exchange(axle->HasRolled, true)) {
            axle->Spin = Dot(axle->Holder->Velocity, Heading()) / std::max(radius, ShortestDirection);
        }
        if (axle->Ground) {
            PlaceLevers(share);
            TuneSpring(share, gravity);
            const float speed = along.Speed();
            if (std::abs(speed) < HoldingSpeed && wheel->BrakeTorque() > std::abs(wheel->MotorTorque()))
                brake = Infinity;
            sideGive = std::abs(speed) * PeakSlip / std::max(wheel->SideGrip * share * gravity * StepLength, 1e-3f);
        } else {
            axle->Spring = axle->Stop = 0;
            axle->Tyre = {};
        }
        freeSpin = axle->Spin + wheel->MotorTorque() * StepLength / inertia;
    }

    void StartFromLastStep() const {
        if (!axle->Ground) return;
        up.Apply(axle->Spring + axle->Stop);
        across.Apply(axle->Tyre.x);
        along.Apply(axle->Tyre.y);
    }

    void Carry() const {
        if (!axle->Ground) return;
        const float spring = (preload - stiffness * up.SpeedWithout(axle->Spring)) / (1 + stiffness * up.Give());
        up.Replace(axle->Spring, std::max(spring, 0.f));
        up.Replace(axle->Stop, std::max((leastRise - up.SpeedWithout(axle->Stop)) / up.Give(), 0.f));
    }

    /// No impulse is more than what cancels the slip, and together they stay within the tyre's grip.
    void Grip() const {
        if (!axle->Ground) return;
        const Vec2 limit = Vec2(wheel->SideGrip, wheel->Grip) * (axle->Spring + axle->Stop);
        const float speed = along.SpeedWithout(axle->Tyre.y);
        Vec2 impulse(-across.SpeedWithout(axle->Tyre.x) / (across.Give() + sideGive), -speed / along.Give());

        const float toLock = freeSpin * inertia - Clamp(impulse.y, -limit.y, limit.y) * radius;
        if (std::abs(toLock) > brake) {
            const float spin = freeSpin - Sign(toLock) * brake / inertia;
            impulse.y = (spin * radius - speed) / (along.Give() + radius * radius / inertia);
        }
        impulse /= std::max(Length(impulse / glm::max(limit, 1e-6f)), 1.f);
        across.Replace(axle->Tyre.x, impulse.x);
        along.Replace(axle->Tyre.y, impulse.y);
    }

    void Finish() const {
        const float spin = MoveTowards(freeSpin - axle->Tyre.y * radius / inertia, 0, brake / inertia);
        axle->Spin = Clamp(spin, -TopSpin, TopSpin);
        axle->Turn = Repeat(axle->Turn + axle->Spin * StepLength, 2 * Pi);
        axle->TurnedAt = Time::ExactNow();
        axle->Slip = axle->Ground ? Vec2(across.Speed(), along.Speed() - axle->Spin * radius) : Vec2();
    }

private:
    Vec3 Heading() const { return axle->Holder->At.Rotation * (AngleAxis(wheel->SteerAngle(), Up) * Forward); }

    void PlaceLevers(float share) {
        Body& body = *axle->Holder;
        const RayHit& ground = *axle->Ground;
        const Vec3 top = body.At.Rotation * Up;
        const Vec3 normal = Dot(ground.Normal, top) > SteepestGround ? ground.Normal : top;
        const Vec3 forward = Normalized(ProjectOnPlane(Heading(), normal));
        // Something light is run over, and does not carry the vehicle off.
        const bool carries = ground.Body && ground.Body->Mass() > share;
        const Vec3 groundVelocity = carries ? Flat(ground.Body->Velocity()) : Zero;

        const Vec3 arm = ground.Point - body.Center();
        const Vec3 raised = arm - top * (Dot(arm, top) * (1 - wheel->Lean));
        up = {body, arm, normal, groundVelocity};
        along = {body, raised, forward, groundVelocity};
        across = {body, raised, Cross(normal, forward), groundVelocity};
    }

    /// The spring is taken at the end of the step, which keeps it calm at any stiffness.
    void TuneSpring(float share, float gravity) {
        const float pace = 2 * Pi * wheel->Frequency;
        const float rate = share * pace * pace, damper = 2 * wheel->Damping * share * pace;
        const float squeeze = wheel->RestAt * wheel->Travel() * axle->Scale - axle->Extension;
        preload = (share * gravity + rate * squeeze) * StepLength;
        stiffness = (rate * StepLength + damper) * StepLength;
        leastRise =
            axle->Extension > 0 ? -axle->Extension / StepLength : std::min(-axle->Extension * StopRecovery, StopSpeed);
    }

    Axle* axle = nullptr;
    const Wheel* wheel = nullptr;
    Lever up, along, across;
    float radius = 0, inertia = 0, freeSpin = 0;
    float brake = 0;      ///< N·m·s
    float preload = 0;    ///< N·s, if the body neither rises nor sinks
    float stiffness = 0;  ///< N·s less for each m/s that it rises
    float leastRise = 0;  ///< m/s
    float sideGive = 0;   ///< m/s of slip for each N·s
};

/// Spreads a body's weight over its wheels so that it stands level.
class WeightShares {
public:
    explicit WeightShares(const Body& body) : mass(body.Mass), even(1.f / static_cast<float>(body.Axles.size())) {
        constexpr float InLine = 0.01f;
        Vec3 spread(InLine);
        for (const Axle* axle : body.Axles) middle += axle->Mount * even;
        for (const Axle* axle : body.Axles) spread += (axle->Mount - middle) * (axle->Mount - middle);
        slope = Flat((body.LocalCenter - middle) / spread);
    }

    float Of(const Axle& axle) const {
        constexpr float LeastPart = 0.1f;
        return mass * std::max(even + Dot(axle.Mount - middle, slope), even * LeastPart);
    }

private:
    float mass, even;
    Vec3 middle, slope;
};

}  // namespace

void Axle::Probe(const Space& space) {
    const float radius = Owner->Radius() * Scale, travel = Owner->Travel() * Scale;
    const Ray ray{Holder->At * Mount, Holder->At.Rotation * Down};
    const QueryFilter filter(space.Settings().MetBy(Owner->Object().Layer()), Triggers::Ignore);
    Ground = space.CastNearest(ray, 0, travel + radius, filter, Holder);
    Extension = Ground ? Ground->Distance - radius : travel;
}

void RollWheels(Body& body, const Space& space) {
    for (Axle* axle : body.Axles) {
        const SceneObject& object = axle->Owner->Object();
        axle->Mount = Inverse(body.At.Rotation) * (object.Position() - body.At.Position);
        axle->Scale = std::abs(object.WorldScale().y);
        axle->Probe(space);
        if (axle->Owner->MotorTorque() != 0) body.StillTime = 0;
    }
    const WeightShares shares(body);
    const float gravity = Length(space.Settings().Gravity);
    static std::vector<Rolling> wheels;  // kept for its memory
    wheels.clear();
    for (Axle* axle : body.Axles) wheels.emplace_back(*axle, shares.Of(*axle), gravity);

    for (const Rolling& wheel : wheels) wheel.StartFromLastStep();
    for (int round = 0; round < Rounds; ++round) {
        for (const Rolling& wheel : wheels) wheel.Carry();
        for (const Rolling& wheel : wheels) wheel.Grip();
    }
    for (const Rolling& wheel : wheels) wheel.Finish();
}

}  // namespace Platform::Dynamics
