/*
 * Checks services around the game loop on a running engine: when the store is saved, how
 * background work is ordered, how the clock moves and which links are opened. Tests change
 * Settings and then call Restart, which builds the engine anew with them. Results are read back
 * from the store, the captured errors or plain return values.
 */
#include <thread>

#include "platform/system/Application.h"
#include "platform/system/Machine.h"
#include "platform/system/Preferences.h"
#include "platform/system/Worker.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SystemTest = EngineTest;

class Diarist final : public Component {
    // The record is kept in the store itself, so the committed text shows which hooks had run by
    // the time of the save.
    static void Note(std::string_view text) {
        Preferences::SetText("diary", Preferences::GetText("diary").append(text));
    }

    void OnFocusChanged(bool focused) override { Note(focused ? "focus " : "blur "); }
    void OnPauseChanged(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnQuit() override { Note("quit "); }
    void OnDestroyed() override { Note("end"); }
};

TEST_F(SystemTest, TheStoreIsSavedAfterThePauseAndQuitHooks) {
    const TemporaryFolder save;
    Settings.DataFolder = save.Path();
    Restart();
    SceneObject::Create("Diarist").Add<Diarist>();

    Application::SetFocus(false);
    // A repeated loss of focus must call no hook again.
    Application::SetFocus(false);
    EXPECT_EQ(Preferences::Committed("diary"), Preferences::Value("blur pause "));

    Application::SetFocus(true);
    Application::Current().End();
    EXPECT_EQ(Preferences::Committed("diary"), Preferences::Value("blur pause focus resume quit "));

    // Tearing the engine down destroys the component, and the "end" it notes then must still reach
    // the disk.
    Restart();
    EXPECT_EQ(Preferences::GetText("diary"), "blur pause focus resume quit end");
}

TEST_F(SystemTest, TheWorkerKeepsItsOrderAndOutlivesAnError) {
    for (const bool lockstep : {true, false}) {
        Settings.VirtualClock = lockstep ? std::optional(WallClock::VirtualStart) : std::nullopt;
        Restart();
        std::vector<int> done;
        Worker::Run([&, caller = std::this_thread::get_id()] {
            // Gives the later jobs time to overtake this one if order were not kept. Even in
            // lockstep the job must run on another thread, yet be done without a call to Finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::this_thread::get_id() != caller) done.push_back(1);
        });
        Worker::Run([] { throw Error("broken"); });
        Worker::Run([&] { done.push_back(2); });
        if (!lockstep) Worker::Finish();
        EXPECT_THAT(done, ElementsAre(1, 2));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    }
}

TEST_F(SystemTest, TheVirtualClockFollowsFramesAndWaitsIntoTheNextLocalDay) {
    // POSIX turns the sign round: this zone is 11 hours ahead of UTC. An hour's wait changes the
    // date below, so the virtual start lies in the last local hour of 2 June.
    setenv("TZ", "EAST-11", 1);
    tzset();
    Time::SetScale(0);
    Play(2);
    EXPECT_NEAR(WallClock::SecondsSince(WallClock::VirtualStart), 2, 1e-4);
    EXPECT_EQ(WallClock::Today(), (Date{2025, 6, 2}));
    WallClock::Wait(3600);
    EXPECT_EQ(WallClock::Today(), (Date{2025, 6, 3}));

    WallClock::SetVirtual({});
    constexpr FileTime Start1970 = 116'444'736'000'000'000;
    EXPECT_NEAR(WallClock::SecondsSince(Start1970), static_cast<double>(std::time(nullptr)), 5);
}

TEST_F(SystemTest, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(Machine::OpenLink("https://example.org/?a=1&b=$(x)"));
    // "httpx" shows that a scheme which merely begins like a web one is refused.
    for (const char* link : {"file:///etc/passwd", "--help", "", "https://example.org/ --flag", "httpx://a"}) {
        EXPECT_FALSE(Machine::OpenLink(link)) << link;
    }
}

}  // namespace
}  // namespace Platform
