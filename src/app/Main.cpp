/*
 * Starts the game for a player: base settings first, then the command line's changes, then the
 * values that live play needs, and at last the engine, which runs until the game ends. Play
 * returns the exit code, and main turns a standard exception from any of these steps into a logged
 * error and a failure code.
 */
#include <cstdlib>
#include <random>

#include "app/Startup.h"
#include "platform/core/Log.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Machine.h"

using namespace Platform;

namespace {

int Play(int count, char** arguments) {
    EngineSettings settings = Game::BaseSettings();
    WindowSettings& display = settings.Display;

    CommandLine options("updraft", "Updraft: an open-world action game with a super-powered hero.", Game::Version());
    options.AddFolder("--save", settings.DataFolder,
                      "Keep the save in DIR (default: $XDG_DATA_HOME/updraft, or ~/.local/share/updraft)");
    options.AddSize("--size", display.Width, display.Height, "The window's size in pixels (default: 1280x720)");
    options.AddFlag("--fullscreen", display.Fullscreen, "Fill the screen (F11 switches while playing)");
    options.AddFile("--frame-log", settings.FrameLog, "Write the times of each frame to FILE, for developers");
    // An exit code from the parser ends the program here, before an engine exists.
    if (const std::optional<int> exitCode = options.Parse(count, arguments)) return *exitCode;

    // This has to follow the parsing, since an empty folder means that --save was not given.
    if (settings.DataFolder.empty()) settings.DataFolder = Machine::UserDataFolder("updraft");
    settings.Seed = std::random_device()();
    settings.VirtualClock.reset();
    settings.Sound = SoundOutput::Device;
    display.Visible = display.Draws = true;

    Application::QuitOnSignals();
    Engine engine(settings);
    // When the first scene is broken, the engine never runs and the program reports failure.
    return Game::Start() && engine.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return Play(count, arguments);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
