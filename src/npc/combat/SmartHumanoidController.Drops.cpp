// What a fighter leaves where it falls, on top of what its status drops.

#include "npc/combat/SmartHumanoidController.h"
#include "foundation/GameManager.h"
#include "items/pickups/PickUpManager.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/status/BaseStatusNPC.h"
#include "weapons/Weapon.h"

namespace Game::Enemy {
namespace {

constexpr float DropToTheLeft = 1;  ///< m; the status drops to the right

}  // namespace

void SmartHumanoidController::DropGunOnDeath() {
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (!pickups || !rootTransform) return;
    const Vec3 place = rootTransform->Position() - rootTransform->Right() * DropToTheLeft;
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->IsTransformersGame) {
        if (currentStatus->Faction == Faction::Transformer) pickups->GenerateEnergyOnPoint(place);
        return;
    }
    const Ref<Weapon> inHand = WeaponController ? WeaponController->CurrentWeapon() : nullptr;
    if (inHand && inHand->Archetype == WeaponArchetype::Ranged && inHand->AmmoType != AmmoTypes::None)
        pickups->GenerateBulletsOnPoint(place, inHand->AmmoType);
}

}  // namespace Game::Enemy
