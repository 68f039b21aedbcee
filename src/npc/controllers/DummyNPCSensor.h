#pragma once

#include "foundation/Game.h"

namespace Game::Enemy {

/// A trigger in front of a walker: while anything is in it, and for a second after, the walker stands.
class DummyNPCSensor final : public Component {
public:
    static constexpr float HoldTime = 1;  ///< s after the last contact

    static void Describe(Fields<DummyNPCSensor>& fields) { fields.Watch("counter", &DummyNPCSensor::counter); }

    bool CanMove() const { return counter <= 0; }

private:
    void OnTriggerStay(Collider& /*other*/) override { counter = HoldTime; }
    void OnFrame() override {
        if (counter > 0) counter -= Time::Delta();
    }
    void OnDisabled() override { counter = 0; }

    float counter = 0;  ///< s
};

}  // namespace Game::Enemy
