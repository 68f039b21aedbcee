#pragma once

#include "platform/core/Hash.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "playtest/FrameStats.h"
#include "playtest/Handover.h"
#include "playtest/LogWatch.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

namespace Playtest {

/// One process's share of a script: from the top or a restart, to the next restart or the end.
class Playthrough {
public:
    Playthrough(const Options& options, Handover start);

    /// Returns what to hand over if it stops at a restart. Raises an error that names the line when one fails.
    std::optional<Handover> Play(std::span<const Line> script);

    // For the commands

    /// Once the game has quit, the rest of that command's frames are left out, and a later one fails. Without the
    /// focus no frame runs, as in the game's own loop, and only the wall clock moves on.
    void RunFrames(std::int64_t count);
    /// Frames until that many physics steps have run. Fails when the game is paused, as then none ever will.
    void RunSteps(std::int64_t count);
    void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }
    static std::int64_t FramesIn(double seconds);

    void Restart() { restarting = true; }

    /// Where a file that the script names is to be written.
    std::filesystem::path OutPath(std::string_view name) const { return options.Out / name; }

    LogWatch Logged;
    FrameStats Stats;
    TextMap<Ref<SceneObject>> Spawned;
    /// The script's own chance, so that it never uses up the game's.
    RandomStream Chance;
    bool IgnoresQuit = false;

private:
    void Perform(const Line& line);
    void Launch();
    void End();

    const Options& options;
    Handover progress;
    std::optional<Engine> engine;
    bool launched = false;
    bool restarting = false;
    bool hasQuit = false;
};

}  // namespace Playtest
