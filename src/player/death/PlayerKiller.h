#pragma once

#include "foundation/Game.h"
#include "platform/input/Key.h"

namespace Game::Character {

/// For developers: kills the hero on a key, whether he stands or lies. The game's own scenes have none.
class PlayerKiller final : public Component {
public:
    Ref<SceneObject> KillButton;  ///< shown only in a debug build
    Key KillKey{"Keypad -"};

    static void Describe(Fields<PlayerKiller>& fields);

    void KillPlayer();

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Game::Character
