/*
 * Performs a script's lines in order against an engine that Play creates and End destroys. Perform
 * launches the game when a command first needs it, runs the command, then looks for signals, a
 * quit, a restart and unexpected errors in the log. The progress it keeps is what the next process
 * receives at a restart.
 */
#include "playtest/Playthrough.h"

#include "app/Startup.h"
#include "platform/engine/FramePacer.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Machine.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

EngineSettings SettingsFor(const Options& options, const Handover& start) {
    EngineSettings settings = Game::BaseSettings();
    settings.ContentFolders.push_back(Machine::Executable().parent_path() / "test-content");
    if (!options.Content.empty()) settings.ContentFolders.push_back(options.Content);
    settings.Seed = options.Seed;
    settings.DataFolder = start.Store;
    settings.VirtualClock = start.Clock;
    settings.Display.Width = options.Width;
    settings.Display.Height = options.Height;
    settings.Display.Draws = options.Draw;
    return settings;
}

}  // namespace

// The next line goes into the seed, so that a restarted process does not repeat the draws of the
// one before: seed 1 gives 1 at the top and 13 when starting from index 12.
Playthrough::Playthrough(const Options& options, Handover start)
    : Chance(HashText("script", options.Seed + start.NextLine)), options(options), progress(std::move(start)) {}

std::optional<Handover> Playthrough::Play(std::span<const Line> script) {
    // Done before the engine exists, so that an allowance also covers what is logged during
    // startup, wherever in the script it stands.
    for (const Line& line : script) {
        if (line.Text(0) == "allow") Logged.Allow(line.Text(1));
    }
    engine.emplace(SettingsFor(options, progress));
    while (progress.NextLine < script.size() && !restarting) Perform(script[progress.NextLine++]);
    // NextLine already points past the restart, and End has set the clock within Perform.
    if (restarting) return progress;
    try {
        End();
    } catch (const Error& error) {
        throw Error("{}: at the end: {}", options.Script.string(), error.what());
    }
    return {};
}

void Playthrough::Perform(const Line& line) {
    try {
        if (line.Meaning->Requirement == Command::Needs::Game) Launch();
        line.Meaning->Run(*this, line);
        // Comes before the quit, so that a signal fails the script and does not pass for the
        // game's own quitting.
        if (Application::WasSignalled()) throw Error("interrupted");
        hasQuit = Application::IsQuitRequested();
        if (hasQuit) Application::Current().End();
        if (restarting) End();
        Logged.RaiseUnexpected();
    } catch (const ScriptError& error) {
        // Thrown again as a ScriptError, since main chooses the exit code by the type.
        throw ScriptError("{}", line.Blame(error.what()));
    } catch (const std::exception& error) {
        throw Error("{}", line.Blame(error.what()));
    }
}

void Playthrough::Launch() {
    if (std::exchange(launched, true)) return;
    const bool started = Game::Start();
    // A logged error says more than the general message below, so it goes first.
    Logged.RaiseUnexpected();
    if (!started) throw Error("the game did not start");
}

void Playthrough::End() {
    // Even a script without any command that needs the game has to see it start.
    Launch();
    engine.reset();
    progress.Clock = WallClock::Now();
    // Looks once more, for errors logged while the engine was shutting down.
    Logged.RaiseUnexpected();
}

std::int64_t Playthrough::FramesIn(double seconds) {
    // Rounds, because a quotient just below a whole number would lose a frame if it were cut off.
    return std::llround(seconds / FramePacer::FrameLength);
}

void Playthrough::RunFrames(std::int64_t count) {
    if (hasQuit) throw Error("the game has quit");
    if (!Application::HasFocus()) {
        WallClock::Advance(static_cast<double>(count) * FramePacer::FrameLength);
        return;
    }
    for (; count > 0 && !Application::IsQuitRequested(); --count) {
        Stats.Measure([&] { engine->RunFrame(FramePacer::FrameLength); });
        Logged.RaiseUnexpected();
        if (IgnoresQuit) Application::CancelQuit();
    }
    if (Application::WasSignalled()) throw Error("interrupted");
}

void Playthrough::RunSteps(std::int64_t count) {
    if (!Application::HasFocus()) throw Error("no step runs while the window has no focus");
    const std::int64_t wanted = Time::StepCount() + count;
    while (Time::StepCount() < wanted && !Application::IsQuitRequested()) {
        // Asked in every round, as any frame may bring the game's time to a stop.
        if (Time::Scale() == 0) throw Error("no step runs while the game's time stands still");
        RunFrames(1);
    }
}

}  // namespace Playtest
