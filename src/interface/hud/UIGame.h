#pragma once

#include "foundation/Single.h"
#include "platform/input/Key.h"

namespace Platform {
class Animator;
class Label;
class Slider;
}  // namespace Platform

namespace Game {

class MenuPanelManager;

/// The root of the HUD. It pauses and resumes the game for the panels that need that, and leaves for the menu.
class UIGame final : public Component, public Single<UIGame, IfMissing::None> {
public:
    Key ScreenshotKey{"Keypad 0"};
    bool HDScreenshots = false;  ///< at twice the screen's size
    Ref<MenuPanelManager> PanelManager;

    // For a level that is won or lost. The four widgets are optional.
    Ref<Animator> LoosePanel;
    Ref<Animator> WinPanel;
    Ref<Label> Timer;
    Ref<Label> Score;
    Ref<Slider> ProgeressBar;
    Ref<Slider> HpBar;

    // Each is raised before what it announces.
    Event<> OnPausePanelOpen;
    Event<> OnPausePanelClose;
    Event<> OnExitInMenu;

    static void Describe(Fields<UIGame>& fields);

    void Pause();
    void Resume();
    /// Asks first.
    void ExitInMenu();

    static bool IsCompleted() { return IfAny() && IfAny()->isCompleted; }
    /// Only the first result in a scene counts.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, StarsForWin); }
    void Loose() { Complete(false, 0); }

    void SetScore(int score);
    /// Shown as "mm:ss.f".
    void SetTime(double seconds);
    void SetHP(float value);
    void SetProgress(float value);

private:
    static constexpr int StarsForWin = 2;

    void OnCreated() override;
    void OnFrame() override;
    void LeaveForMenu();

    bool isCompleted = false;
};

}  // namespace Game
