/*
 * Drives the spawned HUD through its singletons and reads back what a player would see: label
 * texts, screen rectangles, active flags and animator state. The fixture starts a profile, then
 * spawns the managers, a camera and the HUD, and each test moves time on with Play or lays the
 * interface out before it measures. The feed, the dialog and the tooltip all meet the same global
 * pause: the feed must stand still in it, while the other two must keep working.
 */
#include "foundation/feed/InGameLogManager.h"
#include "foundation/helpers/GameplayUtils.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/upkeep/LevelsProfile.h"
#include "interface/hud/DangerIndicator.h"
#include "interface/hud/UIDescriptor.h"
#include "interface/hud/UIGame.h"
#include "interface/menu/LevelSelectManager.h"
#include "interface/panels/MenuPanelManager.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class HudTest : public GameTest {
protected:
    // The two frames at the end let the new components run before a test body touches them.
    HudTest() {
        StartProfile();
        Spawn("SceneManagers");
        Build(R"({"tag": "MainCamera", "Camera": {}})");
        hud = Spawn("Hud");
        Frames(2);
    }

    // In the order of the hierarchy, which the tests read as oldest line first.
    std::vector<Ref<Label>> Lines() { return InGameLogManager::Instance()->GetAllInChildren<Label>(); }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<Label>& line : Lines()) texts.push_back(line->Text());
        return texts;
    }

    // The name is a path below the HUD. The child is used without a check, so it must exist.
    Ref<Animator> Panel(std::string_view name) { return hud->FindChild(name)->Get<Animator>(); }

    Ref<SceneObject> hud;
};

TEST_F(HudTest, TheFeedSpreadsABurstKeepsThreeLinesApartAndGivesThemBack) {
    const Ref<InGameLogManager> feed = InGameLogManager::Instance();
    feed->RegisterNewMessage(MessageType::Money, "250");
    // The braces show that a message's argument is inserted as plain text and not read as a format
    // of its own.
    feed->RegisterNewMessage(MessageType::QuestFailed, "{braces}");
    feed->RegisterNewMessage(MessageType::Gems, "3");
    feed->RegisterNewMessage(MessageType::Experience, "40");
    // Four messages were registered at once, but after 0.7 seconds only the first has come out;
    // the rest wait their turn.
    Play(0.7f);
    EXPECT_THAT(Texts(), ElementsAre("250 money"));

    // The feed runs on game time: five seconds under pause neither bring out the next message nor
    // remove the line shown.
    GameplayUtils::PauseGame();
    Play(5);
    GameplayUtils::ResumeGame();
    EXPECT_THAT(Texts(), ElementsAre("250 money"));

    // This makes 2.6 seconds of unpaused play. The last three messages are out by then and the
    // first line has gone.
    Play(1.9f);
    ASSERT_THAT(Texts(), ElementsAre("'{braces}' failed!", "+3 Gems", "+40 EXP"));
    // Screen y grows upwards, so the older line's top edge must not pass the newer one's bottom
    // edge. Half a pixel is left for rounding.
    const Rect older = UiRect::Of(*Lines()[1]).ScreenRect(), newer = UiRect::Of(*Lines()[2]).ScreenRect();
    EXPECT_LE(older.Position.y + older.Size.y, newer.Position.y + 0.5f);

    Play(3);
    EXPECT_THAT(Texts(), ElementsAre());
    // An empty feed alone would not show a leak; the pool must also count no line as still in use.
    EXPECT_EQ(PoolManager::Instance()->GetConfig("FeedLine")->ItemsInUse, 0);
}

TEST_F(HudTest, TheDialogActsWhilePausedAndResumesOnlyItsOwnPause) {
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    std::vector<std::string> answers;
    // Makes a callback that records its answer only if the game is paused at the moment it runs.
    // The answer is captured by copy because the callback outlives this call; the list is captured
    // by reference and must outlive the dialog's use of it.
    const auto note = [&](std::string answer) {
        return [&answers, answer] { answers.push_back(GameplayUtils::OnPause() ? answer : "not paused"); };
    };
    dialog->DisplayOffer("Replaced", note("old"), /*singleButton=*/true);
    EXPECT_FALSE(dialog->HeaderContent->IsActive());
    EXPECT_FALSE(dialog->YesButton->IsLive());
    // Replaces the first offer, whose callback must not run: "old" is absent from the answers at
    // the end. Yes is disabled this time, and the Ok button of the single-button form must be
    // gone.
    dialog->DisplayOffer("", "Buy?", note("yes"), note("no"), /*disableYesBitton=*/true);
    EXPECT_TRUE(dialog->HeaderContent->IsActive());
    EXPECT_FALSE(dialog->YesButton->IsUsable());
    EXPECT_FALSE(dialog->OkButton->IsLive());
    dialog->NoButton->Click();
    EXPECT_FALSE(GameplayUtils::OnPause());

    // Now the game is paused before the dialog opens, so answering must leave it paused, unlike
    // the No above, which ended a pause that the dialog itself had begun.
    UIGame::Instance()->Pause();
    dialog->DisplayOffer("Sure?", note("yes"));
    dialog->YesButton->Click();
    // A second click on an answered dialog must not run the callback again, so "yes" is recorded
    // once.
    dialog->YesButton->Click();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_THAT(answers, ElementsAre("no", "yes"));
}

TEST_F(HudTest, TheBannerKeepsItsFirstWarningAndBlinks) {
    const Ref<DangerIndicator> danger = DangerIndicator::Instance();
    danger->Activate("First");
    danger->Activate("Second");
    EXPECT_EQ(danger->Text->Text(), "First");
    // One Duration carries the fade from one end to the other, so samples taken a Duration apart
    // land on the lowest, highest and lowest alpha. The tolerance covers the frame steps.
    for (const float alpha : {danger->MinAlpha, danger->MaxAlpha, danger->MinAlpha}) {
        Play(danger->Duration);
        EXPECT_NEAR(danger->Panel->Get<Image>()->Fade(), alpha, 0.06f);
    }
    danger->Deactivate();
    EXPECT_FALSE(danger->Panel->IsActive());
}

TEST_F(HudTest, TheTooltipOpensTowardsTheCentreAndASecondOneRestartsItsTime) {
    const Ref<UIDescriptor> tooltip = UIDescriptor::Instance();
    UiRect& button = UiRect::Of(*hud->FindChild("Game/Pause"));
    // The tooltip must count its time even while the game is paused.
    GameplayUtils::PauseGame();
    tooltip->ShowInfo(button, "One", 1);
    Play(0.7f);
    // The first tooltip would end at 1.0 seconds. Restarted at 0.7, the time runs to 1.7, so the
    // card is still open at 1.4 and closed at 1.8.
    tooltip->ShowInfo(button, "Two", 1);
    Play(0.7f);
    ASSERT_TRUE(tooltip->Container->IsActive());
    const Rect card = UiRect::Of(*tooltip).ScreenRect();
    // The card's upper right corner meets the button's lower left one, so the card extends down
    // and to the left, away from the screen's edge.
    EXPECT_THAT(Vec3(card.Position + card.Size, 0), IsNear(Vec3(button.ScreenRect().Position, 0), 0.5f));
    Play(0.4f);
    EXPECT_FALSE(tooltip->Container->IsActive());
}

TEST_F(HudTest, SwitchingTheOpenPanelGoesBackToTheFirst) {
    const Ref<MenuPanelManager> panels = UIGame::Instance()->PanelManager;
    panels->SwitchPanel(Panel("PausePanel"));
    EXPECT_FALSE(Panel("Game")->IsLive());
    // Asking for the panel that is already open closes it and opens the first panel again.
    panels->SwitchPanel(Panel("PausePanel"));
    EXPECT_FALSE(Panel("PausePanel")->IsLive());
    EXPECT_TRUE(Panel("Game")->GetBool("Open"));
}

TEST_F(HudTest, ThePausePanelsButtonsStandTogether) {
    UIGame::Instance()->PanelManager->SwitchPanel(Panel("PausePanel"));
    // The rectangles are read without playing a frame, so the layout has to be brought up to date
    // by hand.
    Interface::LayOutNow();
    std::vector<float> gaps;
    Ref<SceneObject> above;
    for (const char* name : {"Resume", "Settings", "Exit"}) {
        const Ref<SceneObject> button = hud->FindChild(fmt::format("PausePanel/Window/Choices/{}", name));
        if (above) {
            // From the bottom edge of the upper button to the top edge of the next, in pixels.
            // Dividing by the canvas scale makes the limit below independent of the screen's size.
            const float gap = UiRect::Of(*above).ScreenRect().Position.y - UiRect::Of(*button).ScreenRect().Max().y;
            gaps.push_back(gap / Canvas::Scale());
        }
        above = button;
    }
    constexpr float MostSpacing = 40;  // units of the canvas
    // Three buttons give two gaps, since the first has none above it. This must stop the test
    // before the gaps are indexed.
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], gaps[1], 0.5f);
    EXPECT_GT(gaps[0], 0);
    EXPECT_LT(gaps[0], MostSpacing);
}

TEST_F(HudTest, OnlyTheFirstResultCountsAndAWinOpensTheNextLevel) {
    const Ref<UIGame> game = UIGame::Instance();
    // Two different panels of the HUD serve as result panels, so the current panel tells which
    // result was accepted.
    game->WinPanel = Panel("PausePanel");
    game->LoosePanel = Panel("SettingsPanel");
    LevelsProfile::SetLevelInfo(1, {.StarsCount = 3});
    game->Win();
    game->Loose();
    EXPECT_EQ(game->PanelManager->GetCurrentPanel(), game->WinPanel);

    // Built after the win, so that the buttons show the progress it made. The sample is inactive
    // and is not among the buttons collected below.
    SceneObject& levels = Build(R"({
        "/Sample": {"active": false, "Button": {}, "Label": {}, "/A": {"active": false}, "/B": {"active": false},
                    "LevelButtonController": {"Stars": ["A", "B"], "LevelText": ".", "Button": "."}},
        "/List": {"LevelSelectManager": {"LevelButtonPrefab": "Sample", "LevelsCount": 3}}})");
    std::vector<std::string> shown;
    for (const auto& button : levels.GetAllInChildren<LevelButtonController>()) {
        const auto stars = std::ranges::count_if(button->Stars, [](const auto& star) { return star->IsActive(); });
        shown.push_back(fmt::format("{} {} {}", button->LevelText->Text(), button->Button->Interactable, stars));
    }
    // Level 1 has three stars stored but only two star objects, so two light up. The win makes
    // level 2 playable, while level 3 stays locked.
    EXPECT_THAT(shown, ElementsAre("1 true 2", "2 true 0", "3 false 0"));
}

}  // namespace
}  // namespace Game
