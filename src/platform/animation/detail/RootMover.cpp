#include "platform/animation/detail/RootMover.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace Platform {
namespace {

constexpr float CatchUpRate = 15;     ///< m/s more for each metre behind
constexpr float LongestDebt = 0.15f;  ///< s of travel; what a wall takes beyond this is forgotten
constexpr float MostBoost = 1;        ///< of the clips' speed

constexpr float HeldUp = 0.8f;         ///< of the clips' speed; a slower body looks for a step in its way
constexpr float HighestStep = 0.3f;    ///< m
constexpr float StepLookAhead = 0.1f;  ///< m beyond the collider
constexpr float StepRate = 20;         ///< m/s upward for each metre of the step that is left
constexpr float LevelEnough = 0.97f;   ///< the upward part of a step's normal
constexpr float Rounding = 1e-3f;      ///< m/s

}  // namespace

void RootMover::Apply(SceneObject& object, const RootMotion& motion, float climbing) {
    if (!body) body = object.Get<RigidBody>();
    if (body && body->IsLive() && !body->IsKinematic()) {
        velocity = object.ToLocalDirection(motion.Velocity);
        climb = climbing;
        turn += motion.Turn;
        return;
    }
    Stop();
    if (motion.Displacement != Zero) object.Translate(motion.Displacement);
    if (motion.Turn != 0) object.SetRotation(motion.Rotation);
}

void RootMover::Step() {
    if (!body || body->IsKinematic()) return;
    SceneObject& object = body->Object();
    if (turn != 0) object.Rotate({0, std::exchange(turn, 0), 0});

    const Vec3 wanted = object.ToWorldDirection(velocity), present = body->Velocity();
    // Being driven against a kerb or a slope must lift the body, not throw it. A jump owes nothing to a contact.
    const float fastestLift = Clamp(body->Deflection().y, 0, Length(Flat(written))) + lift;
    const bool wasLifted = written.y <= 0 && present.y > 0 && present.y <= fastestLift + Rounding;
    const float moved = Length(Flat(object.Position() - std::exchange(startedAt, object.Position())));
    const bool isHeldUp = moved < wantedSpeed * Time::StepLength * HeldUp;

    const Vec3 direction = Normalized(Flat(wanted));
    const float speed = Length(Flat(wanted));
    written = direction * (speed + Boost(moved, speed));
    written.y = (wasLifted ? 0 : present.y) * (1 - climb) + (climb > 0 ? wanted.y : 0);
    lift = isHeldUp && written.y <= 0 ? StepAhead(direction) * StepRate : 0;
    Vec3 driven = lift > 0 ? WithY(written, lift) : written;
    // The step adds gravity to whatever is written, also to the share that the clips decide.
    if (body->UsesGravity()) driven -= Physics::Gravity() * (Time::StepLength * climb);
    if (driven != present) body->SetVelocity(driven);
}

/// Friction, slopes and kerbs each take some speed within a step. This gives it back in the next ones.
float RootMover::Boost(float moved, float speed) {
    const float lost = std::exchange(wantedSpeed, speed) * Time::StepLength - moved;
    owed = Clamp(owed + lost, 0, speed * LongestDebt);
    return std::min(owed * CatchUpRate, speed * MostBoost);
}

/// How high a step is just ahead of the body. With any friction, a capsule would stick to its edge for ever.
float RootMover::StepAhead(Vec3 direction) const {
    const Ref<Collider> collider = body->GetInChildren<Collider>();
    if (!collider || direction == Zero) return 0;
    const Bounds bounds = collider->WorldBounds();
    const Vec3 ahead = bounds.Center() + direction * (bounds.Size().x / 2 + StepLookAhead);
    const std::optional<RayHit> hit = Physics::Raycast(WithY(ahead, bounds.Min.y + HighestStep), Down, HighestStep,
                                                       {LayerMask::All(), Triggers::Ignore});
    return hit && !hit->Body && hit->Normal.y > LevelEnough ? HighestStep - hit->Distance : 0;
}

}  // namespace Platform
