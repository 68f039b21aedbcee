#pragma once

#include "foundation/Game.h"
#include "platform/animation/Cape.h"

namespace Game::Character {

/// Holds a cape still for a moment whenever its wearer appears, so that it starts from his new pose.
class CloakResetter final : public Component {
public:
    Ref<Cape> cloak;  ///< the one on its object, if unset
    int Frames = 1;

    static void Describe(Fields<CloakResetter>& fields) {
        fields.Add("cloak", &CloakResetter::cloak);
        fields.Add("Frames", &CloakResetter::Frames);
    }

private:
    void OnEnabled() override {
        if (!cloak) cloak = Get<Cape>();
        if (cloak) cloak->SetEnabled(false);
        framesToWait = Frames;
    }

    void OnFrame() override {
        if (cloak && framesToWait >= 0 && framesToWait-- == 0) cloak->SetEnabled(true);
    }

    int framesToWait = 0;
};

}  // namespace Game::Character
