#pragma once

#include "foundation/Game.h"
#include "platform/animation/Cape.h"

namespace Game::Character {

/// Holds a cape still for a moment whenever its wearer appears, so that it starts from his new pose.
class CloakResetter final : public Component {
public:
    bool DebugLog = false;
    Ref<Cape> cloak;  ///< the one on its object, if unset
    int Frames = 1;   ///< that the cape stays still; none lets it go in the first frame

    static void Describe(Fields<CloakResetter>& fields) {
        fields.Add("DebugLog", &CloakResetter::DebugLog);
        fields.Add("cloak", &CloakResetter::cloak);
        fields.Add("Frames", &CloakResetter::Frames);
        fields.Watch("framesToWait", &CloakResetter::framesToWait);
        fields.Watch("reseted", &CloakResetter::reseted);
    }

private:
    void OnStart() override {
        if (!cloak) cloak = Get<Cape>();
    }

    void OnEnabled() override {
        if (!cloak) return;
        cloak->SetEnabled(false);
        reseted = false;
        framesToWait = Frames;
    }

    void OnFrame() override {
        if (reseted || !cloak) return;
        if (framesToWait > 0) {
            --framesToWait;
            return;
        }
        cloak->SetEnabled(true);
        reseted = true;
        if (DebugLog) Log::Info("Cloak reseted");
    }

    int framesToWait = 0;
    bool reseted = false;
};

}  // namespace Game::Character
