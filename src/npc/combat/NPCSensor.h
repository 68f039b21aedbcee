#pragma once

#include "foundation/Game.h"

namespace Game::Enemy {

class SmartHumanoidController;

/// A trigger round a fighter, through which it sees who comes near and who goes.
class NPCSensor final : public Component {
public:
    bool DebugLog = false;
    Ref<SmartHumanoidController> SmartNpcController;

    static void Describe(Fields<NPCSensor>& fields);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Game::Enemy
