/*
 * Asks the player to confirm the privacy policy and stores the answer in the profile. While the
 * question is open, `SetInTheWay` holds the music and the back key; `Accept` releases them after
 * the confirming sound, and `OnDestroyed` does so if the scene ends earlier.
 */
#include "interface/menu/PrivacyViewController.h"

#include "city/audio/SoundManager.h"
#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/profile/BaseProfile.h"
#include "interface/panels/BackButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/system/Machine.h"
#include "platform/ui/CanvasGroup.h"

namespace Game {
namespace {

constexpr std::string_view ConfirmedKey = "PPConfirmed";

}  // namespace

void PrivacyViewController::Describe(Fields<PrivacyViewController>& fields) {
    fields.Add("Link", &PrivacyViewController::Link);
    fields.Add("LinkButton", &PrivacyViewController::LinkButton);
    fields.Add("CanvasGroup", &PrivacyViewController::CanvasGroup);
    fields.Add("AcceptSound", &PrivacyViewController::AcceptSound);
    // Reads and writes the profile directly, so a change made here counts at the next `OnStart`.
    fields.Watch(
        "confirmed", [](PrivacyViewController&) { return BaseProfile::ResolveValue(ConfirmedKey, false); },
        [](PrivacyViewController&, bool confirmed) { BaseProfile::StoreValue(confirmed, ConfirmedKey); });
    fields.Method("OpenLink", &PrivacyViewController::OpenLink);
    fields.Method("Confirm", &PrivacyViewController::Confirm);
}

void PrivacyViewController::OnCreated() {
    // Hidden through the canvas group while the object stays active, so that `OnStart` can still
    // decide whether to show it.
    ShowPanel(false);
    if (LinkButton) LinkButton->SetActive(!Link.empty());
}

void PrivacyViewController::OnStart() {
    const bool due = !BaseProfile::ResolveValue(ConfirmedKey, false) && PerformanceDetecting::IsDetected();
    if (!due) return Object().SetActive(false);
    ShowPanel(true);
    SetInTheWay(true);
}

void PrivacyViewController::ShowPanel(bool value) {
    CanvasGroup->Alpha = value ? 1 : 0;
    // Alpha alone would leave an invisible panel that still takes input.
    CanvasGroup->Interactable = CanvasGroup->Blocks = value;
}

void PrivacyViewController::SetInTheWay(bool on) {
    // Acts only on a real change. `OnDestroyed` may therefore call it with false after `Accept`
    // has released everything, or when the panel was never shown.
    if (std::exchange(inTheWay, on) == on) return;
    SoundManager::Instance()->SetMusicMuted(on);
    BackButton::ChangeBackButtonsStatus(!on);
}

void PrivacyViewController::OpenLink() {
    Machine::OpenLink(Link);
}

void PrivacyViewController::Confirm() {
    // Saved before the sound plays, so quitting during it does not bring the question back.
    BaseProfile::StoreValue(true, ConfirmedKey);
    // Also makes the group non-interactive while `Accept` is still waiting.
    ShowPanel(false);
    Run(Accept());
}

Routine PrivacyViewController::Accept() {
    if (AcceptSound) {
        // The panel's own position is in pixels, and far out of earshot.
        const Ref<Camera> camera = Camera::Main();
        SoundManager::PlaySoundAtPosition(AcceptSound, camera ? camera->Position() : Zero,
                                          SoundManager::SoundType::Sound);
        // Music and back key return only after the clip has ended; without a clip they return at
        // once.
        co_await RealSeconds(AcceptSound->Length());
    }
    SetInTheWay(false);
    Object().SetActive(false);
}

}  // namespace Game
