#pragma once

#include "foundation/Game.h"

namespace Platform {
class Animator;
}

namespace Game {

class LoadSceneController;
class MenuPanelManager;

/// The main menu's commands.
class UIMenu final : public Component {
public:
    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<Animator> LoadingPanel;
    Ref<SceneObject> Background1;  ///< hidden while the game loads

    static void Describe(Fields<UIMenu>& fields);

    /// Goes on with the saved progress.
    void Play();
    // Both ask first.
    void StartNewGame();
    void CloseApplication();
    /// Brings the player back from the loading screen when the city cannot be loaded, and says why.
    void LoadFailed();

private:
    void OnStart() override;
    void PlayFromScratch();
    Routine TellOfDamagedSave();

    /// The player hears of a damaged save once a run.
    static inline PerEngine<bool> damageToldOf{false};
};

/// Undoes what the last scene may have left behind, and opens the menu on the panel that it asked for.
class MenuPreSetter final : public Component {
public:
    Ref<MenuPanelManager> PanelManager;  ///< "MenuPanelManager" in content
    Ref<Animator> LevelsPanel;           ///< optional

    static void Describe(Fields<MenuPreSetter>& fields);

private:
    void OnCreated() override;
};

/// Sends a new player from the menu to the device test, through the LoadSceneController beside it. It must start
/// before the panel manager does.
class PerformanceDetectingManager final : public Component {
public:
    Ref<MenuPanelManager> PanelManager;  ///< "MenuPanelManager" in content

    static void Describe(Fields<PerformanceDetectingManager>& fields);

private:
    void OnStart() override;
};

}  // namespace Game
