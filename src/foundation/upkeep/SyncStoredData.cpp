/*
 * Converts an old save when the component starts. The stored version mark decides whether anything
 * happens; if it differs, the old progress is read, the profile cleared and the exchanged values
 * set, and then the mark and the values are saved. The old values have to be in memory before the
 * clearing, as they come from the same save.
 */
#include "foundation/upkeep/SyncStoredData.h"

#include "foundation/profile/BaseProfile.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/shop/PlayerStoreProfile.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Label.h"
#include "weapons/WeaponNameList.h"

namespace Game {
namespace {

constexpr int WeaponRefund = 3000;
constexpr float PanelTime = 5;  ///< s

}  // namespace

void SyncStoredData::Describe(Fields<SyncStoredData>& fields) {
    fields.Add("Work", &SyncStoredData::Work);
    fields.Add("VersionKey", &SyncStoredData::VersionKey);
    fields.Add("MoneyExchangeRate", &SyncStoredData::MoneyExchangeRate);
    fields.Add("ExpExchangeRate", &SyncStoredData::ExpExchangeRate);
    fields.Add("Debug", &SyncStoredData::Debug);
    fields.Add("Panel", &SyncStoredData::Panel);
}

void SyncStoredData::OnStart() {
    if (!Work) return;
    // Scheduled before the version check, so the panel is hidden in either case.
    CallAfter(PanelTime, &SyncStoredData::DisablePanel);
    if (!UserHaventActualVersionKey()) return ShowMessage("User already have version actual key");

    const OldProgress old = ReadOldProgress();
    // Upgrade points alone do not start an exchange; such a save is left as it is and only marked.
    if (old.Money != 0 || old.Experience != 0) {
        BaseProfile::ClearBaseProfileWithoutSystemSettings();
        ConvertStats(old);
    }
    // An empty save is marked too, or a new player's first earnings would pass for an old save. One commit holds the
    // reset, the new values and the mark.
    Preferences::SetText(VersionKeyHesh, VersionKey);
    PlayerInfoManager::Instance()->SaveAllInfoValues(/*imidiatly=*/true);
}

bool SyncStoredData::UserHaventActualVersionKey() const {
    // Tests only for a difference, not for older or newer. A new VersionKey therefore exchanges
    // every save again, even one that was exchanged before.
    return !Preferences::Has(VersionKeyHesh) || Preferences::GetText(VersionKeyHesh) != VersionKey;
}

SyncStoredData::OldProgress SyncStoredData::ReadOldProgress() {
    // Summed in 64 bits, so the refunds can't overflow before the clamp. 500 money and two old
    // weapons give 500 + 2 * 3000 = 6500.
    std::int64_t money = PlayerInfoManager::Money();
    for (const EnumMember& weapon : EnumMembers<Weapons::WeaponNameList>()) {
        if (Shop::PlayerStoreProfile::GetOldWeapon(weapon.Name)) money += WeaponRefund;
    }
    return {ClampToInt(money), PlayerInfoManager::Experience(), PlayerInfoManager::UpgradePoints()};
}

void SyncStoredData::ConvertStats(const OldProgress& old) {
    // The fraction is dropped: 2001 at a rate of 0.5 gives 1000. A rate left at its default of 0
    // leaves nothing. Amounts above 16777216 may be rounded, as a float can't hold each whole
    // number beyond that.
    const int newMoney = TruncateToInt(MoneyExchangeRate * static_cast<float>(old.Money));
    const int newExp = TruncateToInt(ExpExchangeRate * static_cast<float>(old.Experience));
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    PlayerInfoManager::SetUpgradePoints(old.UpgradePoints);
    ShowMessage(fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", old.Money, newMoney,
                            old.Experience, newExp));
}

void SyncStoredData::ShowMessage(std::string_view text) {
    if (Debug) Debug->SetText(text);
}

void SyncStoredData::DisablePanel() {
    if (Panel) Panel->SetActive(false);
}

}  // namespace Game
