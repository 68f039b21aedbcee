#pragma once

#include "weapons/areas/Visitors.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// A trigger that, while it is active, knows what is inside it and plays an effect on itself.
class EffectArea : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> TriggerCollider;  ///< by default the one on its object
    float EffectDuration = 0;       ///< s that an activation lasts; at 0 it is active whenever it is enabled
    LayerMask AffectedLayers;
    std::string VisualEffect = "None";

    static void Describe(Fields<EffectArea>& fields);

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    /// What the area does is done in the initiator's name.
    void Activate(HitEntity& initiator);
    virtual void Deactivate();
    void SetIgnorable(std::vector<Ref<Collider>> ignorableObjects) { ignoreColliders = std::move(ignorableObjects); }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual void StartEffect();

    Visitors<Collider> affectedColliders;
    Ref<HitEntity> areaInitiator;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsPermanent() const;
    /// Those on the affected layers that are inside its volume now.
    std::vector<Ref<Collider>> CheckTrigger() const;
    void Track(Collider& collider);

    std::vector<Ref<Collider>> ignoreColliders;
    bool effectIsActive = false;
    double activationTime = 0;  ///< s of game time
};

}  // namespace Game::Weapons
