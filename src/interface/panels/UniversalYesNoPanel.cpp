/*
 * Fills in and shows a dialog with a yes and a no button or a single ok button, and pauses the
 * game for it. DisplayOffer stores the two actions, a click runs one of them through Answer, and
 * HidePanel then undoes the pause and drops both. The flag timeWasFrozen ties the two ends
 * together.
 */
#include "interface/panels/UniversalYesNoPanel.h"

#include "foundation/helpers/GameplayUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Game {

void UniversalYesNoPanel::Describe(Fields<UniversalYesNoPanel>& fields) {
    using Self = UniversalYesNoPanel;
    fields.Add("Content", &Self::Content);
    fields.Add("HeaderContent", &Self::HeaderContent);
    fields.Add("HeaderText", &Self::HeaderText);
    fields.Add("MessageText", &Self::MessageText);
    fields.Add("YesButton", &Self::YesButton);
    fields.Add("NoButton", &Self::NoButton);
    fields.Add("OkButton", &Self::OkButton);
    fields.Method("YesClick", &Self::YesClick);
    fields.Method("NoClick", &Self::NoClick);
    fields.Method("HidePanel", &Self::HidePanel);
}

void UniversalYesNoPanel::DisplayOffer(std::optional<std::string_view> header, std::string_view message,
                                       Callback<> onYesAction, Callback<> onNoAction, bool disableYesBitton,
                                       bool singleButton) {
    Content->SetActive(true);
    // No header hides its whole block, while an empty string still counts as a header and shows
    // it.
    HeaderContent->SetActive(header.has_value());
    if (header) HeaderText->SetText(*header);
    MessageText->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);

    // A disabled yes button stays visible and just cannot be pressed; singleButton is what hides
    // it.
    YesButton->Interactable = !disableYesBitton;
    YesButton->Object().SetActive(!singleButton);
    NoButton->Object().SetActive(!singleButton);
    OkButton->Object().SetActive(singleButton);

    // A pause that someone else made leaves timeWasFrozen false, so HidePanel will not end it. If
    // an earlier offer of this dialog made it, the flag is still true and the duty to resume
    // carries over.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::DisplayOffer(std::string_view message, Callback<> onYesAction, bool singleButton) {
    DisplayOffer(std::nullopt, message, std::move(onYesAction), {}, /*disableYesBitton=*/false, singleButton);
}

/// The action is a copy, since it may make another offer while it runs.
void UniversalYesNoPanel::Answer(Callback<> action) {
    action();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // The flag is cleared as it is read, so a second call cannot resume a pause that began in
    // between.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    currentYesAction = currentNoAction = {};
}

}  // namespace Game
