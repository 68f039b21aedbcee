#pragma once

#include "foundation/Single.h"

namespace Platform {
class Label;
class UiRect;
}  // namespace Platform

namespace Game {

/// The one tooltip.
class UIDescriptor final : public Component, public Single<UIDescriptor> {
public:
    Ref<SceneObject> Container;
    Ref<Label> DescriptionText;

    static void Describe(Fields<UIDescriptor>& fields);

    /// Corner to corner with the element, on the side of the screen's centre, for some seconds of real time.
    void ShowInfo(UiRect& showedRectTransform, std::string_view description, float showedTime);
    void HideInfo();

private:
    void OnCreated() override { ReplaceInstance(); }
    void OnDisabled() override { HideInfo(); }
    Routine HideLater(float seconds);
};

}  // namespace Game
