/*
 * Runs the playtest program as a separate process on small scripts, and judges it by its exit code
 * and the lines it prints. Play writes the script into the test's folder and hands back a
 * ShellResult; Printed picks lines out of such a result, so that two runs can be compared. Runs
 * within one test share the folder, and with it the files that earlier runs have left there. The
 * last test calls the engine within its own process instead.
 */
#include <set>

#include "platform/core/Data.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/render/Picture.h"
#include "playtest/State.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

namespace Platform {
namespace {

using testing::HasSubstr;

class PlaytestTest : public testing::Test {
protected:
    // Overwrites a.play but leaves the rest of the folder alone, so an included script written
    // beforehand is found, and a picture can be read after the run.
    ShellResult Play(const std::string& script, const std::string& options = "") {
        WriteFile(folder.Path() / "a.play", script);
        return RunShell(folder.Path(), "playtest a.play " + options);
    }

    /// The printed lines that begin so.
    static std::vector<std::string> Printed(const ShellResult& result, std::string_view start) {
        // A failed check does not end the call: the list then holds whatever was printed before
        // the failure. A caller that indexes into it has to check its size first.
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        std::vector<std::string> lines;
        for (const std::string_view line : Split(result.Output, '\n')) {
            // Copied, because the views point into result.Output, and result is often a temporary
            // that is gone after the call.
            if (line.starts_with(start)) lines.emplace_back(line);
        }
        return lines;
    }

    TemporaryFolder folder;
};

TEST_F(PlaytestTest, AWrongGameExitsWithOneAndAWrongScriptWithTwo) {
    WriteFile(folder.Path() / "lib/b.play", "\n\nwiat 1");
    const std::string stage = "scene Empty\nspawn Signpost post 1 2 3\n";
    const struct {
        std::string Line;
        int ExitCode;
        std::string Message;
    } cases[] = {
        {"expect post:Transform.position.y > 2  # no", 1, "a.play:3: expect post:Transform.position.y > 2: found 2"},
        {"expect post:Transform.position == [1,2,3.2] 0.1", 1, "a.play:3"},
        {"expect scene != Empty", 1, "found \"Empty\""},
        {"expect scene contains Full", 1, "found \"Empty\""},
        {"expect pref:absent == 0", 1, "found null"},
        {"until Nobody:Transform.active == true within 0.1", 1, "time is up: there is no object \"Nobody\""},
        {"until post:Transform.position.y > 5 within 0.1 keeping post:Transform.position.x == 0 0.5", 1,
         "post:Transform.position.x no longer holds: found 1"},
        {"allow Elsewhere\nscene Nowhere", 1, "a.play:4: scene Nowhere: the game logged an error"},
        {"restart\nexpect scene == Empty", 1, "a.play:4"},
        {"expect scene == Menu\nwiat 1", 2, "a.play:4: wiat 1: there is no command \"wiat\""},
        {"include lib/b.play", 2, "lib/b.play:3"},
        {"include a.play", 2, "a.play:3: include a.play: it includes itself"},
        {"include absent.play", 2, "a.play:3"},
        {"wait soon", 2, "expected a number"},
        {"key W dwon", 2, "expected key KEYNAME down, or key KEYNAME up"},
        {"press Spcae", 2, "a key's name"},
        {"expect scene = Empty", 2, "one of =="},
        {"expect scene == \"Empty", 2, "never closed"},
        {"expect count:Nothing == 0", 2, "no type \"Nothing\""},
        {"until post:Transform.postion.x == 1 within 1", 2, "no field \"postion\""},
        {"call post:SceneObject.Explode", 2, "no method \"Explode\""},
        {"expect exists Nobody", 1, "\"Nobody\" does not exist"},
        {"expect gone post", 1, "\"post\" still exists"},
        {"expect exists @Nothing", 2, "no type \"Nothing\""},
        {"expect scene !contains mpt", 1, "found \"Empty\""},
        {"focus lost\nsteps 1", 1, "no step runs while the window has no focus"},
        {"size 1280x", 2, "a size such as 1280x720"},
    };
    for (const auto& [line, exitCode, message] : cases) {
        const ShellResult result = Play(stage + line);
        EXPECT_EQ(result.ExitCode, exitCode) << line;
        // Many cases share an exit code, so it takes the message to show that the run failed for
        // the intended reason.
        EXPECT_THAT(result.Output, HasSubstr(message));
    }
}

TEST_F(PlaytestTest, TheHashRepeatsAndFollowsTheState) {
    const std::string script =
        "hash\nscene Empty\nspawn Signpost post 0 0 0\nhash\n"
        "place post/Arm 0 2.000001 0\nhash\ncall post/Arm:SceneObject.SetActive false\nhash";
    const std::vector<std::string> hashes = Printed(Play(script, "--seed 7"), "hash");
    // All four differ: before the scene, with the post, with its arm moved, and with its arm
    // switched off. The count also keeps the comparisons below from passing on two empty lists.
    EXPECT_EQ(std::set(hashes.begin(), hashes.end()).size(), 4u);
    EXPECT_EQ(Printed(Play(script, "--seed 7"), "hash"), hashes);
    EXPECT_EQ(Printed(Play(script, "--seed 7 --draw"), "hash"), hashes);
}

// The expected speed is 9.81 * 10 * 0.02 = 1.962 m/s downwards. The same value is expected again
// after a second without focus, in which a falling crate would have gained 9.81 m/s more.
TEST_F(PlaytestTest, StepsFocusAndSizeActAsTheGameWould) {
    // A crate falls freely for ten steps of 0.02 s, and the game stands still while the window has no focus.
    const std::string script =
        "scene Yard\nspawn TestCrate crate 0 30 0\nsteps 10\nexpect crate:RigidBody.velocity.y == -1.962 0.001\n"
        "focus lost\nwait 1\nfocus back\nexpect crate:RigidBody.velocity.y == -1.962 0.001\n"
        "expect exists crate\nexpect gone Nobody\nexpect scene !contains Full\n"
        "size 640x480\nframes 1\nshot small.png";
    const ShellResult result = Play(script);
    // Stops here on failure, since a script that ended early may have left no small.png to read.
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Picture::FromPng(ReadFile(folder.Path() / "small.png")).Size, glm::ivec2(640, 480));
}

TEST_F(PlaytestTest, TheMonkeyFollowsTheSeed) {
    const auto hashAfter = [&](const std::string& command, const std::string& seed) {
        return Printed(Play("scene Widgets\n" + command + " 20\nhash", "--seed " + seed), "hash");
    };
    // The control: with plain waiting both seeds must give the same hash, or a difference at the
    // end would say nothing about the monkey.
    ASSERT_EQ(hashAfter("wait", "7"), hashAfter("wait", "8")) << "only the monkey may depend on the seed here";
    const std::vector<std::string> played = hashAfter("monkey", "7");
    EXPECT_EQ(hashAfter("monkey", "7"), played);
    EXPECT_NE(hashAfter("monkey", "8"), played);
}

TEST_F(PlaytestTest, ACrashRepeatsToTheLastBit) {
    const std::string script =
        "scene Yard\nspawn TestCrate low 0.3 0.5 0\nspawn TestCrate high 0.4 1.55 0.1 20\n"
        "spawn TestRagdoll doll -0.3 0 -3\nspawn TestCar car 0 0 -9\nset car:RigidBody.velocity [0,0,25]\n"
        "wait 1\nexpect low:RigidBody.speed > 5\nhash\nwait 5\nhash";
    // The car covers the 9 m to the crates in about 0.36 s at 25 m/s, so the script's check of
    // low's speed after one second shows that the crash did happen. The two hashes, five seconds
    // apart, must differ, which shows that the state went on changing between them.
    const std::vector<std::string> hashes = Printed(Play(script), "hash");
    EXPECT_EQ(std::set(hashes.begin(), hashes.end()).size(), 2u);
    EXPECT_EQ(Printed(Play(script), "hash"), hashes);
}

TEST_F(PlaytestTest, OnlyANamedStoreOutlivesTheScript) {
    EXPECT_EQ(Play("pref coins 5", "--save kept").ExitCode, 0);
    EXPECT_EQ(Play("expect pref:coins == 5", "--save kept").ExitCode, 0);
    // Without a named store the value still survives a restart inside the script, but the next run
    // no longer finds it.
    EXPECT_EQ(Play("pref coins 5\nrestart\nexpect pref:coins == 5").ExitCode, 0);
    EXPECT_EQ(Play("expect pref:coins == 5").ExitCode, 1);
}

TEST_F(PlaytestTest, StatsCoverTheFramesSinceTheLast) {
    const std::vector<std::string> lines = Printed(Play("scene Empty\nstats\nwait 1\nmonkey 2\nstats"), "{");
    ASSERT_EQ(lines.size(), 2u);
    // One second of waiting and two of the monkey make 3 * 60 = 180 frames; the frames before the
    // first stats are not counted again.
    EXPECT_EQ(Data::Parse(lines[1])["frames"].AsInteger(), 180);
#ifndef __SANITIZE_ADDRESS__
    // Left out under AddressSanitizer, which puts its own allocator in place of the usual one.
    EXPECT_GT(Data::Parse(lines[0])["allocations_per_frame"].AsNumber(), 0) << "loading a scene allocates";
#endif
}

TEST(PlaytestState, ATransformThatIsNotFiniteIsNamed) {
    const TestEngine engine;
    // One NaN among the three components is enough, and the error must give the path from the
    // root, not just the object's own name.
    SceneObject::Create("Arm", SceneObject::Create("Post")).SetLocalScale({1, std::nanf(""), 1});
    EXPECT_THAT(Playtest::RequireFiniteTransforms, Raises("Post/Arm"));
}

}  // namespace
}  // namespace Platform
