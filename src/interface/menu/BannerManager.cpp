/*
 * Wires the banner's link buttons, then decides once per start whether the announcement plays or
 * its object is switched off. The decision waits for the privacy window to close and rests on a
 * flag in the profile.
 */
#include "interface/menu/BannerManager.h"

#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/profile/BaseProfile.h"
#include "platform/animation/Animator.h"
#include "platform/system/Machine.h"
#include "platform/ui/Button.h"

namespace Game::UI::MainMenu {
namespace {

constexpr std::string_view PlayedKey = "bannerConfirmed";

}  // namespace

void BannerManager::Link::Describe(Fields<Link>& fields) {
    fields.Add("Button", &Link::Button);
    fields.Add("Address", &Link::Address);
}

void BannerManager::Describe(Fields<BannerManager>& fields) {
    fields.Add("PrivacyPolicyWindow", &BannerManager::PrivacyPolicyWindow);
    fields.Add("Links", &BannerManager::Links);
    fields.Method("FollowLink", &BannerManager::FollowLink);
}

void BannerManager::OnCreated() {
    for (const Link& link : Links) {
        link.Button->Object().SetActive(!link.Address.empty());
        // The address is captured by value, so the handler does not depend on the `Links` entry
        // later.
        link.Button->Clicked.Add(this, [this, address = link.Address] { FollowLink(address); });
    }
}

void BannerManager::FollowLink(std::string_view link) {
    Machine::OpenLink(link);
}

Routine BannerManager::PlayOnce() {
    co_await Until([this] { return !PrivacyPolicyWindow->IsActive(); });
    if (PerformanceDetecting::IsDetected() && !BaseProfile::ResolveValue(PlayedKey, false)) {
        Require<Animator>().SetEnabled(true);
        // Stored as playback begins, so a banner cut short is not played again.
        BaseProfile::StoreValue(true, PlayedKey);
    } else {
        // Nothing is stored here, so a player whose device test is still due can see the banner on
        // a later visit.
        Object().SetActive(false);
    }
}

}  // namespace Game::UI::MainMenu
