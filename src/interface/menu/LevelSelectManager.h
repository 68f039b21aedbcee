#pragma once

#include "foundation/upkeep/LevelsProfile.h"

namespace Platform {
class Animator;
class Button;
class Label;
}  // namespace Platform

namespace Game {

class MenuPanelManager;

/// One level's button, whose OnClick calls SelectLevel.
class LevelButtonController final : public Component {
public:
    using LevelSelected = Callback<int>;

    std::vector<Ref<SceneObject>> Stars;  ///< inactive in the template
    Ref<Label> LevelText;
    Ref<Platform::Button> Button;

    static void Describe(Fields<LevelButtonController>& fields);

    void Init(LevelSelected onSelected, const LevelInfo& levelInfo, int number);
    void SelectLevel();

private:
    LevelSelected levelSelected;
    int level = 0;
};

/// Fills its object with a button for each level.
class LevelSelectManager final : public Component {
public:
    Ref<MenuPanelManager> PanelManager;  ///< "MenuPanelManager" in content
    Ref<Animator> LoadingPanel;
    Ref<LevelButtonController> LevelButtonPrefab;  ///< optional
    int LevelsCount = 0;

    static void Describe(Fields<LevelSelectManager>& fields);

    void SelectLevel(int level);

private:
    void OnCreated() override;
};

}  // namespace Game
