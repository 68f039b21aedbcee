#pragma once

#include "foundation/Game.h"

namespace Platform {
class AudioClip;
class CanvasGroup;
}  // namespace Platform

namespace Game {

/// The privacy panel, shown once the device test is done and until the player confirms it. Meanwhile the music is
/// muted and the back key does nothing.
class PrivacyViewController final : public Component {
public:
    std::string Link;             ///< to the policy
    Ref<SceneObject> LinkButton;  ///< optional; hidden when there is no link
    Ref<Platform::CanvasGroup> CanvasGroup;
    Asset<AudioClip> AcceptSound;

    static void Describe(Fields<PrivacyViewController>& fields);

    void ShowPanel(bool value);
    void OpenLink();
    void Confirm();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override { SetInTheWay(false); }
    void SetInTheWay(bool on);
    Routine Accept();

    bool inTheWay = false;
};

}  // namespace Game
