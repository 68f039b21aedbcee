/*
 * Holds the player's values in memory, tells listeners of each change and copies the values to the
 * profile. A change is clamped by its InfoItem, stored if it has moved far enough since the last
 * store, and then announced. Listeners last until the menu or game scene unloads, so the manager
 * adds its own counters again at each load. Smaller changes reach the profile when everything is
 * saved: on pause, on quit or at a scene change.
 */
#include "items/progress/PlayerInfoManager.h"

#include "foundation/Constants.h"
#include "foundation/profile/BaseProfile.h"
#include "interface/hud/UIGame.h"
#include "platform/content/Scenes.h"
#include "player/manager/PlayerManager.h"
#include "weapons/WeaponController.h"

namespace Game {
namespace {

using Type = PlayerInfoType;

// Ends every key, as in "MoneyPlayerInfo". Changing it, or the name of an enum member, loses the
// values saved under the old key.
constexpr std::string_view SavedInfoSubstring = "PlayerInfo";
constexpr float MoneyVipMultipler = 10;  ///< percent for each VIP level
constexpr float ExpVipMultipler = 20;
constexpr int CoarseSaveStep = 1000;  ///< for the values that change all the time

// Kept by ClearPlayerInfo. AllReceivedGems has to be among them, because the gems are refilled
// from it.
constexpr std::array NotClearedInfo{Type::AllReceivedGems, Type::TotalReceivedMoney, Type::TotalSpentMoney,
                                    Type::TotalTimeInGame};

// Whatever a case leaves out keeps the default of Rules, so most values gain 1 percent for each
// VIP level and are stored at every change of 1 or more.
InfoItem::Rules ItemDefaultValues(Type type) {
    switch (type) {
        case Type::Money:
            return {.MaxValue = PlayerInfoManager::MoneyMaxValue,
                    .VipMultipler = MoneyVipMultipler,
                    .ChangeToSave = CoarseSaveStep};
        case Type::Experience: return {.VipMultipler = ExpVipMultipler, .ChangeToSave = CoarseSaveStep};
        case Type::LvL: return {.StartValue = 1, .MinValue = 1, .MaxValue = PlayerInfoManager::LevelMaxValue};
        case Type::VipLvL: return {.MaxValue = PlayerInfoManager::VipLvLmaxValue};
        case Type::TotalSpentMoney:
            // The only value that may go below zero.
            return {.MinValue = -InfoItem::UniversalMaxValue, .VipMultipler = 0, .ChangeToSave = CoarseSaveStep};
        default: return {};
    }
}

std::string KeyOf(Type type) {
    return EnumName(type).append(SavedInfoSubstring);
}

// A scene whose name is not in the enum parses to an empty optional, which equals neither.
bool IsMenuOrGame(std::string_view scene) {
    const std::optional<Constants::Scenes> known = ParseEnum<Constants::Scenes>(scene);
    return known == Constants::Scenes::Menu || known == Constants::Scenes::Game;
}

}  // namespace

void PlayerInfoManager::Describe(Fields<PlayerInfoManager>& fields) {
    // "PlayerInfoManager.Money" and so on, which a script may also set.
    for (const EnumMember& member : EnumMembers<PlayerInfoType>()) {
        const auto type = static_cast<PlayerInfoType>(member.Value);
        // The type is captured by value because it ends with each turn of the loop. Writing goes
        // through SetInfoValue, so a script is held to the limits and the listeners hear of it.
        fields.Watch(
            member.Name, [type](PlayerInfoManager& self) { return self.GetInfoValue(type); },
            [type](PlayerInfoManager& self, int value) { self.SetInfoValue(type, value); });
    }
    fields.Method("SaveAllInfoValues", &PlayerInfoManager::SaveAllInfoValues);
}

// Life

void PlayerInfoManager::OnCreated() {
    // A component that does not become the instance stops here and never listens to the scenes.
    if (!BecomeLastingInstance()) return;
    Scenes::Current().Loaded.Add(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Current().Unloaded.Add(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        InfoItem& item = Item(type) = InfoItem(ItemDefaultValues(type));
        // The start value serves when nothing is saved. A saved value beyond the limits is pulled
        // back, so a level of 99 becomes 66. No listener is told.
        item.SetValue(BaseProfile::ResolveValue(KeyOf(type), item.Value()));
    }
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene) {
    if (!IsMenuOrGame(scene)) return;
    AddOnValueChangedEvent(PlayerInfoType::Gems, {this, &PlayerInfoManager::CountReceivedGems});
    AddOnValueChangedEvent(PlayerInfoType::Money, {this, &PlayerInfoManager::CountReceivedMoney});
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        hud->OnPausePanelOpen.Add(this, [this] { SaveAllInfoValues(/*imidiatly=*/false); });
    }
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!IsMenuOrGame(scene)) return;
    // This drops the manager's own counters too; OnSceneLoaded adds them again, and without the
    // clearing they would pile up.
    for (Event<int>& event : infoEvents) event.Clear();
    SaveAllInfoValues(/*imidiatly=*/false);
}

/// At once, because no frames run while paused and the process may never come back.
void PlayerInfoManager::OnPauseChanged(bool paused) {
    if (paused) SaveAllInfoValues(/*imidiatly=*/true);
}

void PlayerInfoManager::OnQuit() {
    // What is in the cartridge goes back to the reserve, which is stored.
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    // Must come before the save, or the returned rounds would miss it.
    if (players && players->DefaultWeaponController()) players->DefaultWeaponController()->Deinitialization();
    SaveAllInfoValues(/*imidiatly=*/true);
}

// Values

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    Item(type).SetValue(value);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    // At VIP level 3, 100 experience becomes 20 * 3 * 100 / 100 + 100 = 160. A negative amount
    // grows in the same way, so spending should leave the bonus off.
    Item(type).ChangeCurrentValue(useVipMultipler ? GetAmountWithVipBonus(type, amount) : amount);
    CallChangeEvents(type);
}

int PlayerInfoManager::GetAmountWithVipBonus(PlayerInfoType type, int amount) const {
    return Item(type).CalculateAmountWithVipBonus(amount, GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener) {
    infoEvents.at(static_cast<size_t>(type)).Add(std::move(listener));
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    InfoItem& item = Item(type);
    // Money with a step of 1000 that goes from 0 to 600 is not stored yet; at 1000 it is. Storing
    // comes before the listeners, since they may change values in turn.
    if (item.AvaibleToSave()) {
        BaseProfile::StoreValue(item.Value(), KeyOf(type));
        item.OnValueSave();
    }
    infoEvents[static_cast<size_t>(type)](item.Value());
}

void PlayerInfoManager::CountReceivedGems() {
    // The change as asked for, so gems cut off by the limit still count as received. Spending
    // gives a negative change and is passed over. Any bonus is already included.
    const int change = Item(PlayerInfoType::Gems).GetLastValueChange();
    if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change);
}

void PlayerInfoManager::CountReceivedMoney() {
    const int change = Item(PlayerInfoType::Money).GetLastValueChange();
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change);
}

// Saving

void PlayerInfoManager::SaveAllInfoValues(bool imidiatly) {
    // A component that is not the instance still gets the pause and quit calls, and its unloaded
    // values would overwrite the real ones.
    if (!IsInstance()) return;
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        // Stores every value whatever its step, which picks up the small changes held back so far.
        BaseProfile::StoreValue(GetInfoValue(type), KeyOf(type));
    }
    imidiatly ? BaseProfile::MainThreadSerialize() : BaseProfile::ParallelThreadSerialize();
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        if (std::ranges::find(NotClearedInfo, type) == NotClearedInfo.end()) BaseProfile::ClearValue(KeyOf(type));
    }
    // Read from the profile because the function is static and may run without a manager. The
    // stored total is current, as its step is 1. Someone who received 120 gems and has 30 left
    // gets 120.
    const int allReceivedGems = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(allReceivedGems, KeyOf(PlayerInfoType::Gems));
    // Without this reload, the next save would write the old values back from memory.
    if (const Ref<PlayerInfoManager> manager = IfAny()) manager->InitInfoDictionary();
}

}  // namespace Game
