/*
 * Registers the HUD, menu and panel components with `Types` in a single call, grouped by the
 * folder they come from. A component added to the interface needs its place in one of these lists.
 */
#include "interface/Register.h"

#include "interface/hud/DangerIndicator.h"
#include "interface/hud/HideMe.h"
#include "interface/hud/PlayerInfoDisplay.h"
#include "interface/hud/UIDescriptor.h"
#include "interface/hud/UIGame.h"
#include "interface/hud/WinnerStarsController.h"
#include "interface/menu/BannerManager.h"
#include "interface/menu/LevelSelectManager.h"
#include "interface/menu/PrivacyViewController.h"
#include "interface/menu/UIMenu.h"
#include "interface/panels/BackButton.h"
#include "interface/panels/MenuPanelManager.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterInterfaceTypes() {
    Types::Register<MenuPanelManager, UniversalYesNoPanel, BackButton>();
    // `PlayerIntInfoDisplay` stands here without its base, which has pure virtual methods and so
    // cannot be created by itself.
    Types::Register<UIGame, DangerIndicator, UIDescriptor, PlayerIntInfoDisplay, WinnerStarsController, HideMe>();
    Types::Register<UIMenu, MenuPreSetter, PerformanceDetectingManager, LevelSelectManager, LevelButtonController>();
    Types::Register<PrivacyViewController, UI::MainMenu::BannerManager>();
}

}  // namespace Game
