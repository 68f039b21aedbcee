#include <gtest/gtest.h>

#include <functional>

#include "art/clips/Car.h"
#include "art/clips/Clips.h"
#include "art/people/Parts.h"
#include "art/people/Physique.h"

namespace Art {
namespace {

constexpr int Moments = 240;

/// Reads the keys as they are written to the file, so that what happens between two keys is judged too.
BonePoses Played(const Model::Animation& animation, float share) {
    const auto between = [&](const auto& keys, auto blend) {
        const float position = share * (keys.size() - 1);
        const size_t index = position;
        return blend(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - index);
    };
    BonePoses poses = Solve({});
    for (const Model::Track& track : animation.Tracks) {
        Pose& pose = poses[track.NodeIndex];
        pose.Rotation = between(track.Rotations, [](Quat a, Quat b, float t) { return Slerp(a, b, t); });
        if (!track.Positions.empty())
            pose.Position = between(track.Positions, [](Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); });
    }
    return poses;
}

/// The heel and the ball of a sole.
std::array<Vec3, 2> Sole(const BonePoses& poses, Bone foot) {
    const Skeleton skeleton;
    const Bone toe = Bone(foot + 1);
    return {Locate(poses, foot) * Vec3(0, -skeleton.BindPose(foot).Position.y, -Skeleton::HeelLength),
            Locate(poses, toe) * Vec3(0, -skeleton.BindPose(toe).Position.y, 0)};
}

/// The hero's and the people's.
std::vector<Gait> EveryGait() {
    std::vector<Gait> all = Gaits();
    std::ranges::copy(PeopleGaits(), std::back_inserter(all));
    return all;
}

TEST(Gaits, KeepAPlantedFootInPlaceAndOnTheGround) {
    constexpr float Touching = 0.006f;  // m
    for (const Gait& gait : EveryGait()) {
        const Model::Animation animation = Clip(gait).Baked();
        for (Bone foot : {LeftFoot, RightFoot}) {
            SCOPED_TRACE(gait.Name + (foot == LeftFoot ? ", left" : ", right"));
            float slide = 0, lowest = 0, contact = 0;
            for (float moment = 0; moment < Moments; ++moment) {
                const auto from = Sole(Played(animation, moment / Moments), foot);
                const auto to = Sole(Played(animation, (moment + 1) / Moments), foot);
                const int lower = to[1].y < to[0].y;
                lowest = std::min(lowest, to[lower].y);
                if (from[lower].y > Touching || to[lower].y > Touching) continue;
                slide += Length(Flat(to[lower] - from[lower]));
                contact += 1.f / Moments;
            }
            EXPECT_LT(slide, 0.05f);
            EXPECT_GT(lowest, -0.01f);
            EXPECT_GT(contact, 0.8f * gait.Contact) << "the leg does not reach the ground";
        }
    }
}

/// Where a bound point is in a pose, and which way a bound direction then points.
Vec3 Deformed(const BonePoses& pose, const Binding& skin, Vec3 point) {
    const BonePoses bind = Solve({});
    Vec3 moved = Zero;
    for (int i = 0; i < 4; ++i) {
        if (skin.Weights[i] == 0) continue;
        const Bone bone = Bone(skin.Joints[i]);
        moved += skin.Weights[i] * (Locate(pose, bone) * (Inverse(Locate(bind, bone)) * point));
    }
    return moved;
}

/// Calls `look` with every fourth pose of the named clip over its loop.
void EveryFourthPoseOf(const char* name, const std::function<void(const BonePoses&)>& look) {
    static const std::vector<Clip> clips = AllClips();
    const auto clip = std::ranges::find(clips, name, &Clip::Name);
    ASSERT_NE(clip, clips.end()) << name;
    const Model::Animation animation = clip->Baked();
    for (float moment = 0; moment < Moments; moment += 4) look(Played(animation, moment / Moments));
}

// A skirt that follows the hips alone while the thighs swing lets a knee come through its front; one that the thighs
// carry too stretches between them instead.
TEST(Gaits, KeepTheThighsUnderASkirt) {
    const Mesh skirt = SkirtCloth(Physique::Woman, {.Bottom = 0.56f, .Flare = 0.26f}, Detail::Full);
    const Form leg = Physique::Woman.RightLegForm(Detail::Full);
    // m out of the cloth at worst: a walk keeps them all under, and a run's high knee grazes it.
    const std::pair<const char*, float> gaits[] = {{"Walk", 0.005f}, {"Run", 0.025f}, {"Flee", 0.025f}};
    for (const auto& [name, through] : gaits) {
        float worst = 0;
        EveryFourthPoseOf(name, [&](const BonePoses& pose) {
            std::vector<std::array<Vec3, 3>> faces;
            for (const Mesh::Surface& surface : skirt.Surfaces) {
                for (size_t i = 0; i + 2 < surface.Corners.size(); i += 3) {
                    auto& face = faces.emplace_back();
                    for (int k = 0; k < 3; ++k)
                        face[k] = Deformed(pose, surface.Corners[i + k].Skin, surface.Corners[i + k].Position);
                }
            }
            // The thigh from just under the hem to where the cloth leaves the hips, all round.
            for (float y = 0.62f; y < 0.9f; y += 0.04f) {
                for (float bearing = -180; bearing < 180; bearing += 30) {
                    const Vertex skin = leg.At(y, bearing, 0);
                    const Vec3 at = Deformed(pose, skin.Skin, skin.Position);
                    const auto nearest = std::ranges::min(faces, {}, [&](const std::array<Vec3, 3>& face) {
                        return Distance(at, (face[0] + face[1] + face[2]) / 3.f);
                    });
                    const Vec3 outward = Normalized(Cross(nearest[1] - nearest[0], nearest[2] - nearest[0]));
                    worst = std::max(worst, Dot(at - nearest[0], outward));
                }
            }
        });
        EXPECT_LT(worst, through) << name;
    }
}

// A calf folded up behind the knee, in a fleeing stride or a crouch, must pass behind the hem and not through it.
TEST(Clips, KeepTheCalvesOutOfTheClothOfASkirt) {
    const Mesh skirt = SkirtCloth(Physique::Woman, {.Bottom = 0.56f, .Flare = 0.26f}, Detail::Full);
    const BonePoses bind = Solve({});
    const Vec3 knee = Locate(bind, RightShin) * Vec3(0), ankle = Locate(bind, RightFoot) * Vec3(0);
    const Form leg = Physique::Woman.RightLegForm(Detail::Full);
    float calf = 0;  // m from the shin's axis to the skin, at its thickest
    for (float bearing = -180; bearing < 180; bearing += 30)
        calf = std::max(calf, Length(Flat(leg.At(Lerp(ankle.y, knee.y, 0.7f), bearing, 0).Position - knee)));
    const auto depth = [](Vec3 point, Vec3 from, Vec3 to, float radius) {
        const float along = Clamp01(Dot(point - from, to - from) / LengthSquared(to - from));
        return radius - Distance(point, Lerp(from, to, along));
    };
    for (const char* name : {"Walk", "Flee", "Cower"}) {
        float worst = 0;
        EveryFourthPoseOf(name, [&](const BonePoses& pose) {
            for (const Mesh::Surface& surface : skirt.Surfaces) {
                for (const Vertex& corner : surface.Corners) {
                    const Vec3 at = Deformed(pose, corner.Skin, corner.Position);
                    for (const auto& [shin, foot] : {std::pair{RightShin, RightFoot}, {LeftShin, LeftFoot}}) {
                        worst = std::max(worst,
                                         depth(at, Locate(pose, shin) * Vec3(0), Locate(pose, foot) * Vec3(0), calf));
                    }
                }
            }
        });
        // A graze at worst, of the stride's heel as it swings up behind.
        EXPECT_LT(worst, 0.015f) << name << ": m of cloth inside a calf";
    }
}

TEST(Gaits, AllStartOnTheLeftFoot) {
    for (const Gait& gait : EveryGait()) {
        const BonePoses start = Played(Clip(gait).Baked(), 0);
        EXPECT_NEAR(Sole(start, LeftFoot)[1].y, 0, 0.01f) << gait.Name;
        EXPECT_GT(Sole(start, RightFoot)[1].y, 0.02f) << gait.Name;
    }
}

TEST(Clips, TravelByTheirRoot) {
    struct Case {
        const char* Name;
        Vec3 Velocity;
        float Turn = 0;
    };
    const Case cases[] = {{"Idle", Zero},
                          {"Run", {0, 0, 5}},
                          {"Sprint", {0, 0, 8}},
                          {"Swim", {0, 0, 2.4f}},
                          {"StrafeLeft", {-3.2f, 0, 0}},
                          {"TurnRight", Zero, 90},
                          {"Flee", {0, 0, 5.6f}},
                          {"Panic", Zero},
                          {"Cower", Zero},
                          {"EvadeRight", {1.1f / 0.8f, 0, 0}},
                          {"GetOutOfCar", Zero},
                          {"GetInCarLeft", Zero},
                          {"JumpOutOfCar", Zero}};
    const std::vector<Clip> clips = AllClips();
    for (const Case& wanted : cases) {
        const auto clip = std::ranges::find(clips, wanted.Name, &Clip::Name);
        ASSERT_NE(clip, clips.end()) << wanted.Name;
        const Pose end = Played(clip->Baked(), 1)[Rig];
        EXPECT_LT(Distance(end.Position / clip->Duration, wanted.Velocity), 0.01f) << wanted.Name;
        EXPECT_NEAR(ToEuler(end.Rotation).y, wanted.Turn, 0.1f) << wanted.Name;
    }
}

TEST(Clips, LoopWithoutAJumpOrAJerk) {
    for (const Clip& clip : AllClips()) {
        if (!clip.Loop) continue;
        const Model::Animation animation = clip.Baked();
        const int steps = animation.Tracks[Hips].Positions.size() - 1;
        for (int bone = Hips; bone < BoneCount; ++bone) {
            SCOPED_TRACE(clip.Name + ", " + Skeleton().Joints[bone].Name);
            // A point beside the bone, so that a twist counts too.
            std::vector<Vec3> path;
            for (int step = 0; step <= steps; ++step) {
                BonePoses poses = Played(animation, static_cast<float>(step) / steps);
                poses[Rig] = {};
                path.push_back(Locate(poses, Bone(bone)) * Vec3(0.1f));
            }
            float sharpest = 0;
            for (int i = 1; i < steps; ++i)
                sharpest = std::max(sharpest, Length(path[i - 1] - 2.f * path[i] + path[i + 1]));
            EXPECT_LT(Distance(path.front(), path.back()), 0.001f);
            EXPECT_LT(Length(path[steps - 1] - 2.f * path[0] + path[1]), 1.5f * sharpest + 0.0005f);
        }
    }
}

TEST(Clips, BendKneesAndElbowsOnlyTheRightWay) {
    const std::pair<Bone, float> hinges[] = {{LeftShin, -1}, {RightShin, -1}, {LeftForearm, 1}, {RightForearm, 1}};
    for (const Clip& clip : AllClips()) {
        const Model::Animation animation = clip.Baked();
        for (float moment = 0; moment <= Moments; ++moment) {
            const BonePoses poses = Played(animation, moment / Moments);
            for (const auto& [bone, forward] : hinges) {
                const Vec3 limb = poses[bone].Rotation * Down;
                const float bend = Degrees(std::atan2(forward * limb.z, -limb.y));
                ASSERT_TRUE(bend >= 0 && bend < 155 && std::abs(limb.x) < 0.05f)
                    << clip.Name << ": " << Skeleton().Joints[bone].Name << " is bent by " << bend;
            }
            // A hinge that bends the right way is still wrong if the whole leg has turned round.
            for (Bone thigh : {LeftThigh, RightThigh}) ASSERT_GT((poses[thigh].Rotation * Right).x, 0.5f) << clip.Name;
        }
    }
}

// An arm too short for the wheel leaves the fist in the air short of the ring.
TEST(Clips, HoldTheRingOfTheWheelWithBothFistsWhileDriving) {
    constexpr float Gripping = 0.025f;  // m from the middle of a fist to the ring's rim
    const Vec3 face = FromEuler(Car::RingTilt, 0, 0) * Forward;
    const auto offRing = [&](Vec3 point) {
        const Vec3 from = point - Car::RingCentre;
        const float across = Dot(from, face);
        return std::hypot(across, Length(from - across * face) - Car::RingRadius);
    };
    for (const char* name : {"DriveLeft", "Drive", "DriveRight", "SitInCar"}) {
        float worst = 0;
        EveryFourthPoseOf(name, [&](const BonePoses& pose) {
            for (const auto& [hand, side] : {std::pair{LeftHand, 1.f}, {RightHand, -1.f}})
                worst = std::max(worst, offRing(Locate(pose, hand) * Vec3(0.012f * side, -0.082f, 0)));
        });
        EXPECT_LT(worst, Gripping) << name;
    }
}

TEST(KeyPoses, PassThroughTheirKeysWithTheEasingAskedFor) {
    const Posture raised{.Shift = Up};
    const std::pair<Ease, float> halfway[] = {{Ease::Linear, 0.5f}, {Ease::In, 0.25f}, {Ease::Out, 0.75f}};
    for (const auto& [ease, height] : halfway) {
        const Clip clip = KeyPoses{.Keys = {{0, {}}, {2, raised, ease}, {3, {}}}, .Events = {{2, "Top"}}};
        EXPECT_FLOAT_EQ(clip.At(1).Shift.y, height);
        EXPECT_FLOAT_EQ(clip.At(2).Shift.y, 1);
        EXPECT_EQ(clip.Baked().Extras, Data::Parse(R"({"loop": false, "events": [{"time": 2.0, "call": "Top"}]})"));
    }
}

}  // namespace
}  // namespace Art
