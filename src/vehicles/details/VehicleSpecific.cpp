/*
 * Registers the fields that vehicle details share, with the limits their numbers must keep.
 * CarSpecific extends this description, so a changed name or limit here reaches car details too.
 */
#include "vehicles/details/VehicleSpecific.h"

namespace Game::Vehicle {

void VehicleSpecific::Describe(Fields<VehicleSpecific>& fields) {
    fields.Add("Name", &VehicleSpecific::Name);
    fields.Add("Skeleton", &VehicleSpecific::Skeleton);
    fields.Add("SkeletonDead", &VehicleSpecific::SkeletonDead);
    fields.Add("DriverStatusPosition", &VehicleSpecific::DriverStatusPosition);
    fields.Add("DriverStatusRotation", &VehicleSpecific::DriverStatusRotation);
    fields.Add("PlayerOnlySkeleton", &VehicleSpecific::PlayerOnlySkeleton);
    fields.Add("PlayerOnlyDeadSkeleton", &VehicleSpecific::PlayerOnlyDeadSkeleton);
    fields.Add("PlayerDriverStatusPosition", &VehicleSpecific::PlayerDriverStatusPosition);
    fields.Add("PlayerDriverStatusRotation", &VehicleSpecific::PlayerDriverStatusRotation);
    fields.Add("ShowDriverStatusesPoint", &VehicleSpecific::ShowDriverStatusesPoint);
    // Sizes must be more than zero. MaxHeight also feeds the water check of
    // DrivableCarForTransformer, which reads it from the prefab and takes half of it as the
    // distance from the body up to the top.
    fields.Add("MaxLength", &VehicleSpecific::MaxLength, Above(0));
    fields.Add("MaxHeight", &VehicleSpecific::MaxHeight, Above(0));
    fields.Add("MaxWidth", &VehicleSpecific::MaxWidth, Above(0));
    fields.Add("HasRadio", &VehicleSpecific::HasRadio);
    // Unlike the sizes, forces and torques may be zero, but not negative.
    fields.Add("PullForce", &VehicleSpecific::PullForce, AtLeast(0));
    fields.Add("EngineTorque", &VehicleSpecific::EngineTorque, AtLeast(0));
    fields.Add("RotateForce", &VehicleSpecific::RotateForce, AtLeast(0));
    fields.Add("BrakeTorque", &VehicleSpecific::BrakeTorque, AtLeast(0));
    fields.Add("SteerMaxAngle", &VehicleSpecific::SteerMaxAngle, Between(0, 90));
    fields.Add("ArrowPosOffset", &VehicleSpecific::ArrowPosOffset);
}

}  // namespace Game::Vehicle
