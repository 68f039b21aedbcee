/*
 * Reads the options, plays the script and turns the outcome into an exit code. A store folder is
 * chosen or made first, and outlives the playthrough that uses it. At a restart the process
 * replaces itself, and the new one comes through here again with the same arguments and a
 * handover.
 */
#include <cstdlib>
#include <cstring>

#include "app/Startup.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "playtest/Playthrough.h"

namespace Playtest {
namespace {

std::optional<int> ReadOptions(Options& options, int count) {
    CommandLine line("playtest", "Plays Updraft from a script; docs/playtest.md lists the commands.", Game::Version());
    line.AddRequiredFile("SCRIPT", options.Script, "The script to play");
    line.AddFolder("--save", options.Save, "Use the store in DIR (default: a new, empty one)");
    line.AddNumber("--seed", options.Seed, "Seeds the game and the monkey (default: 1)");
    line.AddFlag("--draw", options.Draw, "Draw every frame, off screen");
    line.AddSize("--size", options.Width, options.Height, "The screen's size in pixels (default: 1280x720)");
    line.AddFolder("--out", options.Out, "Write pictures into DIR (default: the working folder)");
    line.AddFolder("--content", options.Content, "Also read the content in DIR, such as a city made for measuring");
    return line.Parse(count, options.Arguments);
}

/// The store's folder. One made for this script is removed at its end, which a restart never reaches.
class StoreFolder {
public:
    // A handover's store comes before the option, so a restarted script finds its data again.
    // Whether the folder is temporary goes by the option alone, so the last process still knows
    // that it has to remove it.
    StoreFolder(const Options& options, const std::optional<Handover>& handover)
        : Path(handover ? handover->Store : options.Save), temporary(options.Save.empty()) {
        if (!Path.empty()) return;
        std::string name = std::filesystem::temp_directory_path() / "updraft-playtest-XXXXXX";
        // mkdtemp writes the name it has chosen over the X's, in place.
        if (!mkdtemp(name.data())) throw Error("cannot make {}: {}", name, std::strerror(errno));
        Path = name;
    }

    ~StoreFolder() {
        std::error_code ignored;
        if (temporary) std::filesystem::remove_all(Path, ignored);
    }

    std::filesystem::path Path;

private:
    bool temporary;
};

void Play(const Options& options) {
    const std::optional<Handover> handover = Handover::Receive();
    const StoreFolder store(options, handover);
    const std::vector<Line> script = ReadScript(options.Script);
    // The playthrough is a temporary, so it is gone before PassOn replaces the process. If PassOn
    // throws instead, the store's destructor does run.
    const std::optional<Handover> next =
        Playthrough(options, handover.value_or(Handover{.Store = store.Path})).Play(script);
    if (next) next->PassOn(options.Arguments);
}

}  // namespace
}  // namespace Playtest

int main(int count, char** arguments) {
    using namespace Playtest;
    Options options{.Arguments = arguments};
    if (const std::optional<int> exitCode = ReadOptions(options, count)) return *exitCode;

    // Midnight comes at the same line of a script on every machine.
    setenv("TZ", "UTC", 1);
    // What is printed stays in order with the log, also in a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Application::QuitOnSignals();
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A mistake in the script and a failure of the game give different exit codes.
        return dynamic_cast<const ScriptError*>(&error) ? CommandLine::Misuse : EXIT_FAILURE;
    }
}
