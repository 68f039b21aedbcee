/*
 * Runs the check-includes command on one small made-up source file per case and compares its
 * verdict with a table. The place of the file counts as much as what it includes: the same header
 * is refused in platform/physics/A.h and allowed one folder further down, in detail.
 */
#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

namespace Platform {
namespace {

TEST(Includes, PointOnlyDownAndKeepLibrariesInsideThePlatform) {
    const struct {
        std::string File, Included;
        std::string Objection;  ///< empty when it is allowed
    } cases[] = {
        {"player/A.cpp", "<SDL.h>", "may include a library"},
        {"platform/physics/A.h", "<LinearMath/btVector3.h>", "may include a library"},
        {"platform/physics/detail/A.h", "<LinearMath/btVector3.h>", ""},
        {"player/A.cpp", "\"platform/physics/detail/Body.h\"", "the inside of a service"},
        {"platform/ui/A.cpp", "\"platform/physics/detail/Body.h\"", "the inside of a service"},
        {"platform/ui/A.cpp", "\"player/A.h\"", "knows nothing of the game"},
        {"platform/scene/A.cpp", "\"platform/ui/A.h\"", "a higher floor"},
        {"player/A.h", "\"npc/A.h\"", "higher on the ladder"},
        {"player/A.cpp", "\"npc/A.h\"", ""},
        {"player/A.cpp", "\"player/../platform/system/A.h\"", "written from src/"},
    };
    for (const auto& [file, included, objection] : cases) {
        SCOPED_TRACE(file + " includes " + included);
        const TemporaryFolder folder;
        // The included file is not created, so the verdict has to come from the two paths as they
        // are written.
        WriteFile(folder.Path() / file, "#include <vector>\n#include " + included + "\n");
        const ShellResult result = RunShell(folder.Path(), "check-includes .");
        EXPECT_EQ(result.ExitCode == 0, objection.empty()) << result.Output;
        // An empty objection is part of any output, so for the allowed cases the exit code alone
        // decides.
        EXPECT_THAT(result.Output, testing::HasSubstr(objection));
    }
}

}  // namespace
}  // namespace Platform
