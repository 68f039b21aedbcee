#pragma once

#include "weapons/Weapon.h"

namespace Game::Weapons {

/// The part of a weapon or a body that hurts. While its window is open, it reports each foe that it touches once.
class MeleeDamageTrigger final : public Component {
public:
    static void Describe(Fields<MeleeDamageTrigger>& fields);

    void Init(Weapon& weapon);
    /// Its collider is on only while the window is open, so that whoever is already within reach enters it too.
    void SetAttackStatus(bool status);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Weapon> parentWeapon;
    bool isActive = false;
    std::vector<Ref<HitEntity>> hitedObjectsList;  ///< in this window
};

}  // namespace Game::Weapons
