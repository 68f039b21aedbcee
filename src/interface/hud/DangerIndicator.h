#pragma once

#include "foundation/Single.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game {

/// The blinking warning banner.
class DangerIndicator final : public Component, public Single<DangerIndicator, IfMissing::Search> {
public:
    Ref<SceneObject> Panel;  ///< with the image that blinks
    Ref<Label> Text;
    float Duration = 1;  ///< s of game time, of one fade
    float MaxAlpha = 1;
    float MinAlpha = 0;

    static void Describe(Fields<DangerIndicator>& fields);

    bool IsActive() const { return isActive; }
    /// While it is on, it keeps its first message.
    void Activate(std::string_view message);
    void Deactivate();

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Image> panelImage;
    bool isActive = false;
    bool increase = true;  ///< the alpha is on its way up
};

}  // namespace Game
