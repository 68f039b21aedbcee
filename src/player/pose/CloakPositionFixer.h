#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Moves a cape to another place on its wearer while he rides a bicycle, and back once he is off it.
class CloakPositionFixer final : public Component {
public:
    Vec3 LocalPositionOnBike;  ///< m, from its parent

    static void Describe(Fields<CloakPositionFixer>& fields) {
        fields.Add("LocalPositionOnBike", &CloakPositionFixer::LocalPositionOnBike);
        fields.Watch("normalPosition", &CloakPositionFixer::normalPosition);
        fields.Watch("inNormalPosition", &CloakPositionFixer::inNormalPosition);
    }

private:
    void OnStart() override {
        normalPosition = Object().LocalPosition();
        inNormalPosition = true;
    }

    void OnFrame() override;

    Vec3 normalPosition;  ///< where it was at the start
    bool inNormalPosition = false;
};

}  // namespace Game::Character
