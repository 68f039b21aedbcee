/*
 * Opens and closes the weapon panel and runs its slot buttons. Opening pauses the game and closing
 * resumes it. A button draws itself from its slot whenever it is enabled, and a press goes to the
 * player's WeaponController and then, through WeaponManager, back to the panel to close it. The
 * buttons hold just a slot index, so what they show is read from the player's weapon set.
 */
#include "weapons/panel/ChooseWeaponPanel.h"

#include "interface/hud/UIGame.h"
#include "items/shop/ShopManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/interactions/PlayerInteractionsManager.h"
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
    // No weapon is taken in hand in a vehicle.
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    // Without a PlayerInteractionsManager the player counts as on foot, and the panel opens.
    if (interactions && interactions->inVehicle) return;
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
    // Fetched at each call and not kept, so the index must fit the weapon set that the player has
    // at that moment.
    return PlayerManager::Instance()->WeaponController()->WeaponSet.Slots.at(RelatedSlotIndex);
}

bool UIWeaponHelper::SlotIsLocked() const {
    return !RelatedSlot().Available();
}

void UIWeaponHelper::UpdateImage() {
    if (!Button) Button = Require<Platform::Button>();
    // The fists are there without a template.
    const Ref<Weapon> weapon = RelatedSlot().WeaponInstance;
    const bool locked = SlotIsLocked();
    // An empty slot that is locked can still be pressed, so as to buy it.
    Button->Interactable = weapon || locked;
    // The weapon comes before the lock: a locked slot that holds a weapon still shows that weapon.
    // An empty slot shows the lock sprite if locked, else EmptySlotIcon, and in that last case the
    // button cannot be pressed.
    if (weapon) {
        WeaponIcon->Sprite = weapon->image;
    } else {
        WeaponIcon->Sprite = locked ? Shop::ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    }
    if (WaterMark) WaterMark->SetActive(!weapon);
}

void UIWeaponHelper::OnClick() {
    // A locked slot leaves the panel open and the game paused.
    if (SlotIsLocked()) return;
    PlayerManager::Instance()->WeaponController()->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace Game::Weapons
