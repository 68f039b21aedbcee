#pragma once

#include <filesystem>

#include "platform/core/Sole.h"
#include "platform/scene/Event.h"

namespace Platform {

/// The running program: its folders, its focus and its end.
class Application final : public Sole<Application> {
public:
    Application(std::filesystem::path dataFolder, std::filesystem::path contentFolder);

    /// Ends the program in good order once this frame is over.
    static void Quit() { Current().quitRequested = true; }
    static void CancelQuit() { Current().quitRequested = false; }
    static bool IsQuitRequested() { return Current().quitRequested || WasSignalled(); }
    /// Makes SIGINT, SIGTERM and the closing of the terminal ask to quit.
    static void QuitOnSignals();
    static bool WasSignalled();

    /// Where the store and the player's other files live. Empty when nothing is kept.
    static const std::filesystem::path& DataFolder() { return Current().dataFolder; }
    /// The hand-written content.
    static const std::filesystem::path& ContentFolder() { return Current().contentFolder; }

    /// Without the focus the application is paused, and the main loop runs no frames.
    static bool HasFocus() { return Current().focused; }
    /// A change runs the focus and pause hooks, and a loss then saves the store.
    static void SetFocus(bool focused);

    /// For services, before the components hear of it.
    Event<bool> FocusChanged;
    /// After the pause or quit hooks and before the store is saved: for whoever holds values back from it.
    Event<> Saving;

    /// Runs the quit hooks, once, and then saves the store.
    void End();

private:
    void Save();

    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    bool focused = true;
    bool quitRequested = false;
    bool ended = false;
};

}  // namespace Platform
