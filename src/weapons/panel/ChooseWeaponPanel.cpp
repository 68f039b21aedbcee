#include "weapons/panel/ChooseWeaponPanel.h"

#include "interface/hud/UIGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/manager/PlayerManager.h"
#include "weapons/WeaponController.h"
#include "weapons/panel/UIWeaponHelper.h"

namespace Game::Weapons {

// The panel

void ChooseWeaponPanel::Describe(Fields<ChooseWeaponPanel>& fields) {
    fields.Method("OpenPanel", &ChooseWeaponPanel::OpenPanel);
    fields.Method("ClosePanel", &ChooseWeaponPanel::ClosePanel);
}

void ChooseWeaponPanel::OpenPanel() {
    Object().SetActive(true);
    UIGame::Instance()->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    Object().SetActive(false);
    UIGame::Instance()->Resume();
}

void WeaponManager::Describe(Fields<WeaponManager>& fields) {
    fields.Add("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel);
}

// Its buttons

void UIWeaponHelper::Describe(Fields<UIWeaponHelper>& fields) {
    fields.Add("RelatedSlotIndex", &UIWeaponHelper::RelatedSlotIndex);
    fields.Add("Button", &UIWeaponHelper::Button);
    fields.Add("WeaponIcon", &UIWeaponHelper::WeaponIcon);
    fields.Add("EmptySlotIcon", &UIWeaponHelper::EmptySlotIcon);
    fields.Add("WaterMark", &UIWeaponHelper::WaterMark);
    fields.Method("OnClick", &UIWeaponHelper::OnClick);
}

const WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    return PlayerManager::Instance()->WeaponController()->WeaponSet.Slots.at(RelatedSlotIndex);
}

void UIWeaponHelper::UpdateImage() {
    if (!Button) Button = Require<Platform::Button>();
    // The fists are there without a template.
    const Ref<Weapon> weapon = RelatedSlot().WeaponInstance;
    Button->Interactable = static_cast<bool>(weapon);
    WeaponIcon->Sprite = weapon ? weapon->image : EmptySlotIcon;
    if (WaterMark) WaterMark->SetActive(!weapon);
}

void UIWeaponHelper::OnClick() {
    PlayerManager::Instance()->WeaponController()->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace Game::Weapons
