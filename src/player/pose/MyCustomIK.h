#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Bends arms that no animator poses, so that their hands reach their targets.
///
/// Each arm is solved in frames of its own, whose forward axes run along the bones as they lay at the start: the bones
/// may point along any of their axes, and the arm always bends in the same way.
class MyCustomIK final : public Component {
public:
    struct Limb {
        std::string LimbName;  ///< in the names of its frames
        Ref<SceneObject> upperArm;
        Ref<SceneObject> forearm;
        Ref<SceneObject> hand;
        Ref<SceneObject> target;       ///< the hand also takes its rotation
        Ref<SceneObject> elbowTarget;  ///< optional: the elbow leans towards it, and otherwise keeps its side
        bool IsEnabled = true;
        float Weight = 1;  ///< kept within 0..1; the solve always goes all the way

        // Relative to the body, at the last solve.
        Vec3 LastFrameTargetPosition;
        Vec3 LastFrameElbowTargetPosition;

        static void Describe(Fields<Limb>& fields);

        /// Takes the bones' present pose as the start pose, and makes the frames under the component's object.
        void Initialialization(MyCustomIK& IKObject);
        /// Whether its three bones are there, and it has been initialised.
        bool IsReady() const { return parentForAxis != nullptr; }

        bool NeedToRecalculate(const SceneObject& ParentBodyTransform) const;
        /// A target that is too far or too near is approached as well as the arm allows.
        void CalculateIK(const SceneObject& ParentBodyTransform);

    private:
        /// What the solve changes for a moment, and then puts back.
        struct Saved {
            Vec3 TargetPosition, ElbowTargetPosition;
            Ref<SceneObject> Parents[3];
            Vec3 LocalPositions[3];
            Vec3 LocalScales[3];
            int SiblingIndices[3];
        };

        Vec3 ElbowHint() const;
        float ShoulderAngle() const;
        Saved Save() const;
        void TakeStartPose();
        void AlignFrames(const Saved& saved);
        void PutTargetsBack(const Saved& saved);
        void Bend(float shoulderAngle);
        void GiveBonesBack(const Saved& saved);

        // The start pose, in the world.
        Quat upperArmStartRotation;
        Quat forearmStartRotation;
        Quat handStartRotation;
        // Both relative to the upper arm. The target's is taken at its first solve.
        Vec3 targetRelativeStartPosition;
        Vec3 elbowTargetRelativeStartPosition;

        Ref<SceneObject> parentForAxis;  ///< on the shoulder: forward to the target, up to the elbow target
        Ref<SceneObject> upperArmAxisCorrection;
        Ref<SceneObject> forearmAxisCorrection;
        Ref<SceneObject> handAxisCorrection;
    };

    std::vector<Limb> Limbs;

    static void Describe(Fields<MyCustomIK>& fields) { fields.Add("Limbs", &MyCustomIK::Limbs); }

private:
    void OnStart() override;
    void OnAfterFrame() override;
};

}  // namespace Game::Character
