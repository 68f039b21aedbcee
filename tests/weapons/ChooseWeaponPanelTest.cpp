/*
 * Tries to open the weapon panel with the hero marked first as inside a vehicle and then as
 * outside, and expects an active panel and a paused game only in the second case.
 */
#include "foundation/helpers/GameplayUtils.h"
#include "player/PlayerTest.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "weapons/panel/ChooseWeaponPanel.h"

namespace Game {
namespace {

using ChooseWeaponPanelTest = PlayerTest;

TEST_F(ChooseWeaponPanelTest, OpensOnlyWhileHeIsOutOfAVehicle) {
    ChooseWeaponPanel& panel = *WeaponManager::Instance()->chooseWeaponPanel;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();

    // The flag is set by hand, so no real car is needed.
    interactions.inVehicle = true;
    panel.OpenPanel();
    EXPECT_FALSE(panel.Object().IsActive());
    EXPECT_FALSE(GameplayUtils::OnPause());

    interactions.inVehicle = false;
    panel.OpenPanel();
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_TRUE(GameplayUtils::OnPause());
    panel.ClosePanel();
}

}  // namespace
}  // namespace Game
