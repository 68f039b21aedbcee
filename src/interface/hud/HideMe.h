#pragma once

#include "foundation/Game.h"

namespace Game {

/// Hides parts of the hero that would show through the body of a vehicle while he is in one. On a motorcycle he rides
/// in the open, so they stay.
class HideMe final : public Component {
public:
    std::vector<Ref<SceneObject>> Models;

    static void Describe(Fields<HideMe>& fields);

private:
    void OnFrame() override;

    /// Whether they are to be hidden now.
    static bool ShouldHide();

    bool isHiden = false;  ///< the models were last switched off
};

}  // namespace Game
