#pragma once

#include "foundation/Game.h"

namespace Game::Character {

enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

/// The share of each type of damage that is absorbed: 0 is none, 1 is all, and more than that heals.
class Defence {
public:
    struct DefencePrimitive {
        Character::DamageType DamageType = DamageType::Instant;
        float DefenceMultiplier = 0;

        static void Describe(Fields<DefencePrimitive>& fields);
    };

    float MinLimit = 0;
    float MaxLimit = 1;

    static void Describe(Fields<Defence>& fields);

    // Of two entries for one type, the last is read and the first is written.
    float GetValue(DamageType type) const;
    void SetValue(DamageType type, float defValue);

    void Set(const Defence& other);
    // Both widen the limits by the other's.
    void Add(const Defence& other) { Combine(other, 1); }
    void Sub(const Defence& other) { Combine(other, -1); }

    Defence operator+(const Defence& other) const;
    Defence operator-(const Defence& other) const;
    Defence operator*(float factor) const;

private:
    void Combine(const Defence& other, float sign);
    /// With one entry for each type, within the limits.
    Defence Tidied() const;

    std::vector<DefencePrimitive> defencePrimitives;
};

}  // namespace Game::Character
