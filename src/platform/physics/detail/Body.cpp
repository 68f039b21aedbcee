/*
 * Works out how a body's mass is spread and carries its motion through a step. MeasureMass sets
 * the centre and local inertia that the rest relies on. Accelerate then turns queued pushes,
 * gravity and drag into velocity before the solver runs, and Advance moves the pose by what the
 * solver left.
 */
#include "platform/physics/detail/Body.h"

#include "platform/physics/detail/Link.h"
#include "platform/physics/detail/Shape.h"

namespace Platform::Dynamics {
namespace {

constexpr float TopSpeed = 500;  ///< m/s
/// rad/s that an impact may leave for the rest of its step, whatever the body's own limit.
constexpr float ImpactSpin = 25;
/// m² of inertia for each kilogram: of a body without colliders, and the least of any.
constexpr float BareGyration = 0.4f;
constexpr float LeastGyration = 1e-4f;
/// The same for a jointed body. A thin limb that turns too easily makes the solver shake.
constexpr float LeastJointedGyration = 0.03f;

struct Lump {
    float Volume;
    Vec3 Center;
    Vec3 Spread;  ///< the mean square distance from its centre along each of the body's axes
    float Reach;  ///< of what turning can move
};

// Expects a rod or a box; std::get throws for another kind of piece.
Lump LumpOf(const Convex& piece) {
    if (const Rod* rod = std::get_if<Rod>(&piece)) {
        const Vec3 half = (rod->Core.To - rod->Core.From) / 2.f;
        const float square = rod->Radius * rod->Radius;
        const float volume = Pi * square * (2 * Length(half) + 4 * rod->Radius / 3);
        const Vec3 stretch = half + Normalized(half) * (rod->Radius / 2);
        // Without length only square / 5 is left, which is exact for a solid ball. The reach omits
        // the radius, as turning a ball about its centre does not displace its surface.
        return {volume, rod->Middle(), square / 5 + stretch * stretch / 3.f, Length(half)};
    }
    const Box& box = std::get<Box>(piece);
    Vec3 spread;
    for (int i = 0; i < 3; ++i) spread += box.Frame[i] * box.Frame[i] * (box.Half[i] * box.Half[i] / 3);
    return {8 * box.Half.x * box.Half.y * box.Half.z, box.Center, spread, Length(box.Half)};
}

}  // namespace

// Each call goes to a strictly smaller depth, so the climb ends even if joints form a ring.
Body& Body::Trunk() {
    for (const Link* link : Links) {
        Body* above = link->Other(*this);
        if (link->HasFriction && Dynamics::IsDynamic(above) && above->Depth < Depth) return above->Trunk();
    }
    return *this;
}

// Mass, Frozen and whether there are links all go into the result, so it must be measured again
// when one of them changes. Triggers add nothing.
void Body::MeasureMass() {
    const auto forEachLump = [&](const auto& use) {
        for (const Shape* shape : Shapes) {
            if (!shape->IsTrigger) use(LumpOf(shape->InHolder));
        }
    };
    float volume = 0;
    Vec3 moment, spread;
    forEachLump([&](const Lump& lump) { volume += lump.Volume, moment += lump.Center * lump.Volume; });
    LocalCenter = ChosenCenter.value_or(volume > 0 ? moment / volume : Zero);

    Reach = 0;
    forEachLump([&](const Lump& lump) {
        const Vec3 offset = lump.Center - LocalCenter;
        // Squared offsets from the centre of mass are added here, so LocalCenter has to be settled
        // by the first pass.
        spread += (lump.Spread + offset * offset) * lump.Volume;
        Reach = std::max(Reach, Length(offset) + lump.Reach);
    });
    // Inertia about an axis comes from the spread along the other two: a 1 m cube has 1/12 along
    // each, which gives 1/6 m² for each kilogram.
    const Vec3 gyration = volume > 0 ? (spread.x + spread.y + spread.z - spread) / volume : Vec3(BareGyration);
    LocalInverseInertia =
        FreeAxes() / (Mass * glm::max(gyration, Links.empty() ? LeastGyration : LeastJointedGyration));
}

Vec3 Body::FreeAxes() const {
    const int frozen = static_cast<int>(Frozen);
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

void Body::UpdateInertia() {
    const Mat3 axes = glm::mat3_cast(At.Rotation);
    const Vec3 inverse = LocalInverseInertia;
    InverseInertia = Mat3(axes[0] * inverse.x, axes[1] * inverse.y, axes[2] * inverse.z) * glm::transpose(axes);
}

void Body::Accelerate(Vec3 gravity) {
    UpdateInertia();
    Velocity += Queued.Velocity + Queued.Impulse / Mass + (UsesGravity ? gravity * StepLength : Zero);
    Spin += Queued.Spin + InverseInertia * Queued.AngularImpulse;
    Queued = {};
    // Frozen axes are the body's own, so the spin is masked in its space and turned back.
    if (Frozen != Axes::None) Spin = At.Rotation * (Inverse(At.Rotation) * Spin * FreeAxes());
    // The floor of zero lets a huge drag stop the body rather than reverse it.
    Velocity = ClampLength(Velocity * std::max(0.f, 1 - Drag * StepLength), TopSpeed);
    Spin = ClampLength(Spin * std::max(0.f, 1 - AngularDrag * StepLength), MaxAngularSpeed);
    Unhindered = Velocity;
}

void Body::Advance() {
    Spin = ClampLength(Spin, std::max(MaxAngularSpeed, ImpactSpin));
    const Vec3 turn = Spin * StepLength + std::exchange(Twist, Zero);
    Vec3 shift = Velocity * StepLength + std::exchange(Nudge, Zero);
    if (const float angle = Length(turn); angle > 0) {
        // At is the object's origin, but the body turns about its centre of mass. Adding the old
        // offset and subtracting the new one keeps that centre in place: with it 1 m ahead, half a
        // turn moves the origin 2 m forward.
        shift += At.Rotation * LocalCenter;
        At.Rotation = glm::normalize(glm::angleAxis(angle, turn / angle) * At.Rotation);
        shift -= At.Rotation * LocalCenter;
    }
    At.Position += shift;
}

void Body::Halt() {
    Velocity = Spin = Unhindered = Deflection = Zero;
    Queued = {};
}

}  // namespace Platform::Dynamics
