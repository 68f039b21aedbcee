#include "foundation/flow/AsyncSceneLoader.h"
#include "foundation/performance/PerformanceDetecting.h"
#include "interface/menu/PrivacyViewController.h"
#include "interface/menu/UIMenu.h"
#include "interface/panels/BackButton.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/core/Files.h"
#include "platform/ui/Label.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MenuTest : public GameTest {
protected:
    /// As a player who has been through the first-run screens finds it.
    void OpenMenu() {
        LoadScene("Menu");
        PerformanceDetecting::SetDetected(true);
        LoadScene("Menu");
        Play(1);
    }

    bool Shows(std::string_view name) { return FindInScene<UIMenu>()->Object().FindChild(name)->IsActive(); }

    std::string Dialog() {
        const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
        if (!dialog->Content->IsActive()) return "";
        return dialog->HeaderText->Text() + "\n" + dialog->MessageText->Text();
    }
};

TEST_F(MenuTest, AMistakeInAFileOfTheCityEndsTheLoadWithTheReasonAndTheMenu) {
    WriteContent({{"weapons/guns/Revolver.template.json",
                   R"({"extends": "Pistol", "RangedWeapon": {"AmmoCartridgeCapacity": "six"}})"}});
    OpenMenu();
    FindInScene<UIMenu>()->Play();
    Play(3);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Revolver")));
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_THAT(Dialog(), HasSubstr("The city could not be loaded"));
    EXPECT_THAT(Dialog(), HasSubstr("AmmoCartridgeCapacity"));
    EXPECT_FALSE(Shows("Loading"));
    EXPECT_TRUE(Shows("Main"));

    UniversalYesNoPanel::Instance()->YesClick();
    EXPECT_EQ(Dialog(), "");

    // Play is there to be tried again.
    FindInScene<UIMenu>()->Play();
    Play(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Revolver")));
    EXPECT_THAT(Dialog(), HasSubstr("The city could not be loaded"));
    EXPECT_TRUE(Shows("Main"));
}

TEST_F(MenuTest, ADamagedSaveIsToldOfOnceTheMenuIsShown) {
    const TemporaryFolder saves;
    WriteFile(saves.Path() / "preferences.db", "not a save");
    Settings.DataFolder = saves.Path();
    Restart();
    TakeWarnings();

    // A new player goes to the device test first, and nothing must be said where it cannot be read.
    LoadScene("Menu");
    EXPECT_EQ(Dialog(), "");
    // Nor over the privacy panel that a new store brings, which holds the back key.
    OpenMenu();
    EXPECT_EQ(Dialog(), "");
    FindInScene<PrivacyViewController>()->Confirm();
    Play(2);
    EXPECT_THAT(Dialog(), HasSubstr("Your save was damaged"));
    EXPECT_THAT(Dialog(), HasSubstr("preferences.db.damaged-1 in the folder " + saves.Path().string()));
    EXPECT_TRUE(BackButton::BackButtonsActive());
    UniversalYesNoPanel::Instance()->YesClick();

    LoadScene("Menu");
    Play(1);
    EXPECT_EQ(Dialog(), "");
}

}  // namespace
}  // namespace Game
