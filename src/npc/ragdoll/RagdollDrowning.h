#pragma once

#include "foundation/Game.h"

namespace Platform {
class RigidBody;
}

namespace Game::Enemy {

/// Floats a ragdoll by its hips for as long as the hero can see it, and until the ragdoll is switched off.
class RagdollDrowning final : public Component {
public:
    static void Float(SceneObject& ragdoll, SceneObject& hips, float waterHeight);

private:
    void OnPhysicsStep() override;
    void OnDisabled() override { hips = nullptr; }

    Ref<RigidBody> hips;  ///< none while it does nothing
    float waterHight = 0;
};

}  // namespace Game::Enemy
