/*
 * Gives the player what an ordinary pickup holds: money, ammunition, stamina or health. Each
 * TakePickUp first hands the gain to the manager or hero concerned, then puts a line in the
 * in-game log, and ends with PickUp::TakePickUp, so the pickup's own fields are read before the
 * base class acts. The hero must exist when stamina or health is taken.
 */
#include "items/pickups/PickupKinds.h"

#include "foundation/feed/InGameLogManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsManager.h"
#include "platform/core/Names.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/ammo/AmmoManager.h"

namespace Game {
namespace {

Player& Hero() {
    return *PlayerManager::Instance()->Player();
}

void Tell(MessageType type, std::string_view text) {
    InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

}  // namespace

void BulletsPickup::Describe(Fields<BulletsPickup>& fields) {
    fields.Extends<PickUp>();
    fields.Add("BulletType", &BulletsPickup::BulletType);
}

void EnergyPickup::Describe(Fields<EnergyPickup>& fields) {
    fields.Extends<PickUp>();
    fields.Add("enegryCountInPickUp", &EnergyPickup::enegryCountInPickUp, AtLeast(0));
}

void HealthPickup::Describe(Fields<HealthPickup>& fields) {
    fields.Extends<PickUp>();
    fields.Add("HealthPackType", &HealthPickup::HealthPackType);
}

// The shown and the added amounts are the same, bonus and all.
void MoneyPickup::TakePickUp() {
    PlayerInfoManager& info = *PlayerInfoManager::Instance();
    const int drawn = Random.Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    // At VIP level 2, a draw of 50 becomes 10 * 2 * 50 / 100 + 50 = 60. The bonus is worked out
    // here for the log's sake, so ChangeInfoValue gets false, or it would be added twice.
    const int amount = info.GetAmountWithVipBonus(PlayerInfoType::Money, drawn);
    info.ChangeInfoValue(PlayerInfoType::Money, amount, false);
    Tell(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    Tell(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Hero().stats->stamina->SetAmount(enegryCountInPickUp);
    // Formatted with fmt because std::to_string would write a float with six decimals, as
    // 35.000000.
    Tell(MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    PickUp::TakePickUp();
}

// False at full health.
bool HealthPickup::CanBeTaken() const {
    const CharacterStat& health = *Hero().Health;
    return health.Current < health.Max;
}

void HealthPickup::TakePickUp() {
    // An enum value outside the table makes at() throw rather than read past its end.
    const float fraction = HealthFractions.at(static_cast<size_t>(HealthPackType));
    Player& hero = Hero();
    // Whole points only: with a greatest health of 99, a share of 0.4 gives 39, while the log
    // shows the share itself, 40.
    hero.AddHealth(std::trunc(hero.Health->Max * fraction));
    Tell(MessageType::HealthPack, std::to_string(static_cast<int>(fraction * 100)));
    PickUp::TakePickUp();
}

}  // namespace Game
