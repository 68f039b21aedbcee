/*
 * Starts the real program through a shell and judges it by its exit code and its output. Every run
 * gets a temporary folder of its own, so that no save left by one run can change the next.
 */
#include <gmock/gmock.h>

#include "platform/system/Preferences.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

namespace Platform {
namespace {

using testing::HasSubstr;

/// Goes before `updraft` to let it run with no display and no sound device, and not for ever.
const std::string Unseen = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 60 ";

/// Leaves a copy of the program and of its content in the working folder.
const std::string CopyGame =
    "b=$(dirname \"$(command -v updraft)\"); cp -rL \"$b/updraft\" \"$b/content\" .; ln -s \"$b/art\" \"$b/fonts\" .; ";

TEST(Updraft, BadInputGivesOneClearMessage) {
    // Exit code 2 stands for a command line that cannot be understood, 1 for surroundings in which
    // the program cannot run. The case without a display leaves out `Unseen`, which would set the
    // very driver that it has to unset.
    const struct {
        std::string Command;
        int ExitCode;
        std::string Message;
    } cases[] = {
        {"updraft --fulscreen", 2, "--fulscreen"},
        {"updraft --size 0x10", 2, "expected a size such as 1280x720"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 updraft --save s", 1, "no display"},
        {"env -u HOME -u XDG_DATA_HOME updraft", 1, "nowhere to save"},
        {"touch file; " + Unseen + "updraft --save file/s", 1, "cannot make the save folder file/s"},
        {Unseen + "updraft --save /proc/self", 1, "cannot use the save /proc/self/preferences.db"},
        {"ulimit -f 0; " + Unseen + "updraft --save s", 1, "is the disk full"},
        {CopyGame + "rm -r content; " + Unseen + "./updraft --save s", 1, "/content"},
        {CopyGame + "echo '{' > $(find content -name Menu.scene.json); " + Unseen + "./updraft --save s", 1,
         "Menu.scene.json"},
    };
    for (const auto& [command, exitCode, message] : cases) {
        SCOPED_TRACE(command);
        const TemporaryFolder folder;
        const ShellResult result = RunShell(folder.Path(), command);
        EXPECT_EQ(result.ExitCode, exitCode);
        EXPECT_THAT(result.Output, HasSubstr(message));
        // The whole output must match: any number of info and warning lines, then a single error
        // line at the very end.
        EXPECT_THAT(result.Output, testing::MatchesRegex("((info|warning): [^\n]*\n)*error: [^\n]*\n"));
    }
}

TEST(Updraft, ASecondCopyIsRefused) {
    const TemporaryFolder folder;
    // Stays alive until the test ends, so the folder is in use while the program is started on it
    // as its working folder.
    const Preferences first(folder.Path());
    const ShellResult second = RunShell(folder.Path(), Unseen + "updraft --save .");
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_THAT(second.Output, HasSubstr("already running"));
}

TEST(Updraft, RunsFromAnyFolderUntilItIsAskedToEnd) {
    for (const std::string signal : {"TERM", "INT"}) {
        const TemporaryFolder folder;
        // The loop waits for the preferences to appear, and gives up if the process is gone. `$!`
        // is the process of `timeout`, which passes the signal on to the game.
        const ShellResult result = RunShell(
            folder.Path(), "XDG_DATA_HOME=$PWD " + Unseen + "updraft --size 320x180 & " +
                               "while [ ! -e updraft/preferences.db ] && [ -e /proc/$!/exe ]; do sleep 0.05; done; " +
                               "sleep 0.5; kill -s " + signal + " $!; wait $!");
        // A program killed by the signal would give 143 for TERM or 130 for INT, so 0 shows that
        // it ended by itself.
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_THAT(result.Output, testing::Not(HasSubstr("error")));
    }
}

}  // namespace
}  // namespace Platform
