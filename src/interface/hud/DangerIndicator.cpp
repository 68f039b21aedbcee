/*
 * Blinks a warning panel by fading its image back and forth between two alphas. `Activate` and
 * `Deactivate` flip one flag and show or hide the panel, while `OnFrame` starts the next fade
 * whenever the last has reached its end.
 */
#include "interface/hud/DangerIndicator.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Game {

void DangerIndicator::Describe(Fields<DangerIndicator>& fields) {
    fields.Add("Panel", &DangerIndicator::Panel);
    fields.Add("Text", &DangerIndicator::Text);
    fields.Add("Duration", &DangerIndicator::Duration);
    fields.Add("MaxAlpha", &DangerIndicator::MaxAlpha);
    fields.Add("MinAlpha", &DangerIndicator::MinAlpha);
    fields.Watch("isActive", &DangerIndicator::isActive);
    fields.Method("Activate", &DangerIndicator::Activate);
    fields.Method("Deactivate", &DangerIndicator::Deactivate);
}

void DangerIndicator::OnCreated() {
    BecomeInstance();
    panelImage = Panel ? Panel->Get<Image>() : nullptr;
    if (!panelImage) return Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Panel->SetActive(isActive);
}

void DangerIndicator::Activate(std::string_view message) {
    // `exchange` hands back the old flag, so a second call leaves before it touches the text.
    if (std::exchange(isActive, true)) return;
    Text->SetText(message);
    Panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (std::exchange(isActive, false)) Panel->SetActive(false);
}

void DangerIndicator::OnFrame() {
    if (!isActive || !panelImage) return;
    // With the default range, an image at 1 while `increase` is true has arrived: the flag turns
    // false and a fade to 0 begins.
    const bool arrived = increase ? panelImage->Fade() >= MaxAlpha : panelImage->Fade() <= MinAlpha;
    if (!arrived) return;
    increase = !increase;
    panelImage->CrossFade(increase ? MaxAlpha : MinAlpha, Duration);
}

}  // namespace Game
