#include "interface/panels/BackButton.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Game {
namespace {

struct BackKey {
    bool Active = true;
    std::vector<const BackButton*> Shown;  ///< in the order in which they appeared
    std::int64_t UsedInFrame = -1;
};

PerEngine<BackKey> backKey;

}  // namespace

void BackButton::Describe(Fields<BackButton>& fields) {
    fields.Watch("backButtonsActive", [](BackButton&) { return BackButtonsActive(); });
    fields.Method("PressButton", &BackButton::PressButton);
}

bool BackButton::BackButtonsActive() {
    return backKey->Active;
}

void BackButton::ChangeBackButtonsStatus(bool active) {
    backKey->Active = active;
}

void BackButton::PressButton() {
    if (const Ref<Button> button = Get<Button>(); button && BackButtonsActive()) button->Click();
}

void BackButton::OnEnabled() {
    backKey->Shown.push_back(this);
}

void BackButton::OnDisabled() {
    std::erase(backKey->Shown, this);
}

void BackButton::OnFrame() {
    if (!Input::KeyDown(Keys::Escape) || backKey->Shown.back() != this) return;
    // The click may bring up another back button, which must not take the same press.
    if (std::exchange(backKey->UsedInFrame, Time::FrameCount()) != Time::FrameCount()) PressButton();
}

}  // namespace Game
