#pragma once

#include "foundation/Single.h"

namespace Game {

/// The switches of the whole game.
class GameManager final : public Component, public Single<GameManager, IfMissing::Search> {
public:
    /// Extra lines in the log. The game never sets it: a debugger or a play script does.
    static inline bool ShowDebugs = false;

    bool IsTransformersGame = false;  ///< killed transformers drop energy, and no one drops money or ammunition

    static void Describe(Fields<GameManager>& fields) {
        fields.Add("IsTransformersGame", &GameManager::IsTransformersGame);
        fields.Watch(
            "showDebugs", [](GameManager&) { return ShowDebugs; }, [](GameManager&, bool on) { ShowDebugs = on; });
    }

private:
    void OnCreated() override { BecomeInstance(); }
};

}  // namespace Game
