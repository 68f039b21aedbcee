#pragma once

#include "foundation/Single.h"
#include "items/progress/InfoItem.h"

namespace Game {

/// Each member's name is part of its key in the profile.
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
};

/// The player's money, gems, experience and other values. All earning and spending goes through it. It outlives its
/// scene, and must be created after the profile is loaded.
class PlayerInfoManager final : public Component, public Single<PlayerInfoManager> {
public:
    /// With the new value.
    using OnInfoValueChanged = Callback<int>;

    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 66;

    static void Describe(Fields<PlayerInfoManager>& fields);

    static int Money() { return Read(PlayerInfoType::Money); }
    static int Gems() { return Read(PlayerInfoType::Gems); }
    static int Experience() { return Read(PlayerInfoType::Experience); }
    static int Level() { return Read(PlayerInfoType::LvL); }
    static int VipLevel() { return Read(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return Read(PlayerInfoType::UpgradePoints); }
    static int AllRecievedGems() { return Read(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return Read(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Read(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return Read(PlayerInfoType::TotalTimeInGame); }

    static void SetMoney(int value) { Write(PlayerInfoType::Money, value); }
    static void SetGems(int value) { Write(PlayerInfoType::Gems, value); }
    static void SetExperience(int value) { Write(PlayerInfoType::Experience, value); }
    static void SetLevel(int value) { Write(PlayerInfoType::LvL, value); }
    static void SetVipLevel(int value) { Write(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(int value) { Write(PlayerInfoType::UpgradePoints, value); }
    static void SetAllRecievedGems(int value) { Write(PlayerInfoType::AllReceivedGems, value); }
    static void SetTotalReceivedMoney(int value) { Write(PlayerInfoType::TotalReceivedMoney, value); }
    static void SetTotalSpentMoney(int value) { Write(PlayerInfoType::TotalSpentMoney, value); }
    static void SetTotalTimeInGame(int value) { Write(PlayerInfoType::TotalTimeInGame, value); }

    int GetInfoValue(PlayerInfoType type) const { return Item(type).Value(); }
    // Both keep the value within its limits, and tell the listeners even when it stays the same.
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler = false);

    int GetAmountWithVipBonus(PlayerInfoType type, int amount) const;
    int GetMaxValue(PlayerInfoType type) const { return Item(type).GetMaxValue(); }
    bool IsReachedMaximumValue(PlayerInfoType type) const { return Item(type).IsReachedMaximumValue(); }

    /// Until the menu or the game is next unloaded.
    void AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener);

    /// Adds to the total only: the money itself is taken with ChangeInfoValue.
    void AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money); }

    /// Stores every value and flushes the profile, at once or in the background.
    void SaveAllInfoValues(bool imidiatly);

    /// For the progress reset. The totals stay, and the player gets back every gem ever received.
    static void ClearPlayerInfo();

private:
    static constexpr int TypeCount = static_cast<int>(PlayerInfoType::TotalTimeInGame) + 1;

    static int Read(PlayerInfoType type) { return Instance()->GetInfoValue(type); }
    static void Write(PlayerInfoType type, int value) { Instance()->SetInfoValue(type, value); }

    void OnCreated() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);

    InfoItem& Item(PlayerInfoType type) { return infoItems.at(static_cast<size_t>(type)); }
    const InfoItem& Item(PlayerInfoType type) const { return infoItems.at(static_cast<size_t>(type)); }
    void InitInfoDictionary();
    void CallChangeEvents(PlayerInfoType type);
    void CountReceivedGems();
    void CountReceivedMoney();

    std::array<InfoItem, TypeCount> infoItems;
    std::array<Event<int>, TypeCount> infoEvents;
};

}  // namespace Game
