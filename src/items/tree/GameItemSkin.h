#pragma once

#include "items/progress/UpgradeList.h"
#include "items/tree/GameItem.h"

namespace Platform {
struct Material;
struct Mesh;
}  // namespace Platform

namespace Game::Shop {

class GameItemAbility;

enum class SkinSlot {
    // Meshes of the body.
    Head,
    Face,
    Body,
    Arms,
    Forearms,
    Hands,
    Thighs,
    Shins,
    Foots,
    ExternalBody,
    ExternalFoots,
    ExternalForearms,
    // Places on its bones, for accessories.
    Hat = 100,
    Glass,
    Mask,
    LeftBracelet,
    RightBracelet,
    LeftHuckle,
    RightHuckle,
    LeftPalm,
    RightPalm,
    LeftToe,
    RightToe,
};

/// Something to wear.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;                ///< the main one first
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;  ///< put on and taken off with it
    std::vector<StatAttribute> StatAttributes;          ///< bonuses while it is worn

    static void Describe(Fields<GameItemSkin>& fields);
};

class GameItemAccessory final : public GameItemSkin {
public:
    Ref<SceneObject> ModelPrefab;

    static void Describe(Fields<GameItemAccessory>& fields);

    bool SameParametrWithOther(ItemParameters parametrs) const override { return FirstIs(parametrs, ModelPrefab); }
};

class GameItemClothes final : public GameItemSkin {
public:
    std::vector<Asset<Material>> SkinMaterials;
    Asset<Mesh> SkinMesh;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories;  ///< worn with it
    bool HideByDefault = false;

    static void Describe(Fields<GameItemClothes>& fields);
};

}  // namespace Game::Shop

template <>
inline constexpr std::pair<int, int> Platform::EnumRange<Game::Shop::SkinSlot>{0, 110};
