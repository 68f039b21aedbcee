/*
 * Supplies the built-in parameters of each camera configuration. Three helpers build on one
 * another, Orbiting inside Following inside TurningAlong, and each lays its argument over its own
 * values last, so the outermost caller has the final say. An AddDefaults hands the finished set to
 * AddModes, which stores it as "Default" and copies it to the other modes. Changes to single modes
 * must follow that call, because SetFloat ignores modes that don't exist yet.
 */
#include "camera/config/Configs.h"

namespace Game::Character {

namespace {

/// What every mode that circles a target has, and then `more`.
ParamSet Orbiting(const ParamSet& more) {
    // Ranges are written as value, minimum, maximum: FOV starts at 60 and its slider runs from 20
    // to 100. The kind chosen here binds documents too, as ReadMode refuses another one for the
    // same key.
    ParamSet set{
        {"FOV", RangeParam{60, 20, 100}},
        {"Distance", RangeParam{2, 0, 10}},
        {"TargetOffset", Zero},
        {"Orthographic", false},
    };
    // Assigning by key replaces a value that is already there instead of adding a second one.
    for (const auto& [key, param] : more) set[key] = param;
    return set;
}

/// The same for those that the player turns.
ParamSet Following(const ParamSet& more) {
    ParamSet set = Orbiting({
        {"RotationSpeedX", RangeParam{8, 0, 10}},
        {"RotationSpeedY", RangeParam{5, 0, 10}},
        {"RotationYMax", RangeParam{80, 0, 80}},
        {"RotationYMin", RangeParam{-80, -80, 0}},
        {"FollowCoef", RangeParam{1, 0, 10}},
        {"Spring", RangeParam{0, 0, 1}},
        {"AutoYRotation", RangeParam{0, 0, 1}},
        {"DeadZone", Vec2{}},
    });
    for (const auto& [key, param] : more) set[key] = param;
    return set;
}

/// What the modes have that turn by themselves into the direction of travel.
ParamSet TurningAlong(const ParamSet& more) {
    // Makes 19 keys before `more`: four from Orbiting, eight from Following and seven here.
    ParamSet set = Following({
        {"WhenRotateSpeed", RangeParam{20, 0, 300}},
        {"SpeedRollback", RangeParam{0.03f, 0.001f, 1}},
        {"AutoResetTimeout", RangeParam{1, 0, 360}},
        {"AutoTurnMinSpeed", RangeParam{5, 0.1f, 720}},
        {"AutoTurnMaxSpeed", RangeParam{180, 1, 720}},
        {"AutoTurnAcceleration", RangeParam{1.1f, 1, 10}},
        {"AutoReset", true},
    });
    for (const auto& [key, param] : more) set[key] = param;
    return set;
}

}  // namespace

void ThirdPersonConfigBIG::AddDefaults() {
    AddModes(Following({{"DefaultYRotation", RangeParam{0, -80, 80}}}),
             {"Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot", "MechSpider", "SuperFly",
              "SuperFlySprint", "SuperFlyNearWalls"});
    // The copies start with an FOV of 60; only the value changes, so the limits of 20 and 100
    // remain.
    for (const char* mode : {"Aim", "MeleeAim"}) SetFloat(mode, "FOV", 40);
    for (const char* mode :
         {"Aim", "MeleeAim", "WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}) {
        // Replaces the 1 from Following. "Default", "Crouch", "Sprint" and "Ragdoll" keep it.
        SetFloat(mode, "FollowCoef", 0);
    }
    // Narrows the range of 80 to -80 degrees of the other modes by value only, so the tuning
    // window can still widen it to the old limits.
    SetFloat("SuperFlyNearWalls", "RotationYMax", 50);
    SetFloat("SuperFlyNearWalls", "RotationYMin", -50);
}

void FlyConfig::AddDefaults() {
    // Both modes start out equal; a document, the tuning window or SetFloat can set them apart.
    AddModes(TurningAlong({}), {"Glide"});
}

void CarConfig::AddDefaults() {
    AddModes(TurningAlong({{"DefaultYRotation", RangeParam{0, -80, 80}}}), {"Bike", "Tank", "Helicopter"});
}

void DeadConfig::AddDefaults() {
    // With no further modes, Serialize writes no transitions and the tuning window doesn't offer
    // them.
    AddModes(Orbiting({
                 {"RotationSpeed", RangeParam{0.5f, -10, 10}},
                 {"Angle", RangeParam{50, 0, 80}},
                 {"Collision", true},
             }),
             {});
}

// Doesn't build on Orbiting, so asking this configuration for a key such as "FOV" is an error.
// "CollisionAlgorithm" starts at index 0, for which GetSelection returns "Simple".
void CollisionConfig::AddDefaults() {
    AddModes(
        {
            {"MinDistance", RangeParam{0.5f, 0, 10}},
            {"ReturnSpeed", RangeParam{0.4f, 0, 1}},
            {"ClipSpeed", RangeParam{0.05f, 0, 1}},
            {"IgnoreCollisionTag", std::string("Player")},
            {"TransparentCollisionTag", std::string("CameraTransparent")},
            {"TargetSphereRadius", RangeParam{0.5f, 0, 1}},
            {"RaycastTolerance", RangeParam{0.5f, 0, 1}},
            {"TargetClipSpeed", RangeParam{0.1f, 0, 1}},
            {"ReturnTargetSpeed", RangeParam{0.1f, 0, 1}},
            {"SphereCastRadius", RangeParam{0.1f, 0, 1}},
            {"SphereCastTolerance", RangeParam{0.5f, 0, 1}},
            {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
            {"ConeRadius", Vec2{0.5f, 1}},
            {"ConeSegments", RangeParam{3, 3, 10}},
            {"SlimObstacle", RangeParam{0, 0, 2}},
            {"HeadOffset", RangeParam{1.6f, 0, 10}},
            {"NearClipPlane", RangeParam{0.01f, 0, 1}},
        },
        {"Transformer"});
}

}  // namespace Game::Character
