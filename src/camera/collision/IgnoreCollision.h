#pragma once

#include "camera/modes/Modes.h"
#include "foundation/Game.h"

namespace Game::Character {

/// Lets the camera pass through the colliders on its object.
class IgnoreCollision final : public Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< empty for every mode

    static void Describe(Fields<IgnoreCollision>& fields);

    bool IsWorkingForCurrentCamera() const;
};

/// Its object fades while it is in the camera's way, instead of stopping it. It fades alone: its mesh is given
/// materials of its own, which it would otherwise share with every prop of its kind.
class TransparentCollision final : public Component {
private:
    void OnCreated() override;
};

}  // namespace Game::Character
