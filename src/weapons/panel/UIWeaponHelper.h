#pragma once

#include "foundation/Game.h"

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace Game::Weapons {

struct WeaponSlot;

/// The button of one slot on the weapon panel.
class UIWeaponHelper final : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<Platform::Button> Button;  ///< found on its object if unset
    Ref<Image> WeaponIcon;
    Asset<Sprite> EmptySlotIcon;
    Ref<SceneObject> WaterMark;  ///< optional; shown while the slot is empty

    static void Describe(Fields<UIWeaponHelper>& fields);

    const WeaponSlot& RelatedSlot() const;
    /// Until its item is bought in the shop.
    bool SlotIsLocked() const;
    void UpdateImage();
    /// Takes the slot's weapon in hand and closes the panel. A locked slot is not chosen.
    void OnClick();

private:
    void OnEnabled() override { UpdateImage(); }
};

}  // namespace Game::Weapons
