#pragma once

#include "foundation/Single.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Game {

/// The one question dialog. The game is paused while it is up.
class UniversalYesNoPanel final : public Component, public Single<UniversalYesNoPanel> {
public:
    Ref<SceneObject> Content;  ///< the whole dialog, under this object
    Ref<SceneObject> HeaderContent;
    Ref<Label> HeaderText;
    Ref<Label> MessageText;
    Ref<Button> YesButton;
    Ref<Button> NoButton;
    Ref<Button> OkButton;  ///< alone, in place of the other two

    static void Describe(Fields<UniversalYesNoPanel>& fields);

    /// Replaces any earlier offer. The chosen action runs while the game is still paused and the dialog still up.
    void DisplayOffer(std::optional<std::string_view> header, std::string_view message, Callback<> onYesAction,
                      Callback<> onNoAction = {}, bool disableYesBitton = false, bool singleButton = false);
    void DisplayOffer(std::string_view message, Callback<> onYesAction, bool singleButton = false);

    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }
    void HidePanel();

private:
    void OnCreated() override { ReplaceInstance(); }
    void Answer(Callback<> action);

    Callback<> currentYesAction;
    Callback<> currentNoAction;
    bool timeWasFrozen = false;  ///< by this dialog, which must then resume the game
};

}  // namespace Game
