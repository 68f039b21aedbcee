#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Bends arms that no animator poses, so that their hands reach their targets.
class MyCustomIK final : public Component {
public:
    struct Limb {
        Ref<SceneObject> upperArm;
        Ref<SceneObject> forearm;
        Ref<SceneObject> hand;
        Ref<SceneObject> target;       ///< the hand also takes its rotation
        Ref<SceneObject> elbowTarget;  ///< optional: the elbow leans towards it, and otherwise keeps its side
        bool IsEnabled = true;

        // Relative to the body, at the last solve.
        Vec3 LastFrameTargetPosition;
        Vec3 LastFrameElbowTargetPosition;

        static void Describe(Fields<Limb>& fields);

        bool NeedToRecalculate(const SceneObject& body) const;
        /// A target that is too far or too near is approached as well as the arm allows.
        void CalculateIK(const SceneObject& body);

    private:
        Vec3 ElbowHint() const;
    };

    std::vector<Limb> Limbs;

    static void Describe(Fields<MyCustomIK>& fields) { fields.Add("Limbs", &MyCustomIK::Limbs); }

private:
    void OnAfterFrame() override;
};

}  // namespace Game::Character
