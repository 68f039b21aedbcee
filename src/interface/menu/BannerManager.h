#pragma once

#include "foundation/Game.h"

namespace Platform {
class Button;
}

namespace Game::UI::MainMenu {

/// An announcement that plays once in the life of a profile, after the privacy panel. The animator beside it starts
/// disabled.
class BannerManager final : public Component {
public:
    struct Link {
        Ref<Platform::Button> Button;  ///< hidden when there is no address
        std::string Address;

        static void Describe(Fields<Link>& fields);
    };

    Ref<SceneObject> PrivacyPolicyWindow;
    std::vector<Link> Links;

    static void Describe(Fields<BannerManager>& fields);

    void FollowLink(std::string_view link);

private:
    void OnCreated() override;
    void OnStart() override { Run(PlayOnce()); }
    Routine PlayOnce();
};

}  // namespace Game::UI::MainMenu
