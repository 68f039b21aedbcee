/*
 * Turns signals, loss of focus and the end of the program into hooks followed by a save.
 */
#include "platform/system/Application.h"

#include <atomic>
#include <csignal>

#include "platform/scene/World.h"
#include "platform/system/Preferences.h"
#include "platform/system/Worker.h"

namespace Platform {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

Application::Application(std::filesystem::path dataFolder, std::filesystem::path contentFolder)
    : dataFolder(std::move(dataFolder)), contentFolder(std::move(contentFolder)) {}

void Application::QuitOnSignals() {
    struct sigaction action {};
    // Only sets an atomic flag, since little else is allowed in a signal handler; IsQuitRequested
    // picks it up.
    action.sa_handler = [](int) { signalled = true; };
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    // A log that nobody reads any more must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

bool Application::WasSignalled() {
    return signalled;
}

void Application::SetFocus(bool focused) {
    Application& self = Current();
    // Repeating the present state runs no hooks and saves nothing.
    if (std::exchange(self.focused, focused) == focused) return;
    self.FocusChanged(focused);
    World::Current().SendFocus(focused);
    World::Current().SendPause(!focused);
    if (!focused) self.Save();
}

void Application::End() {
    // Set before the hooks run, so a second call does nothing, even one made from a quit hook.
    if (std::exchange(ended, true)) return;
    World::Current().SendQuit();
    Save();
}

void Application::Save() {
    // Listeners hand over the values they hold back first, so that Preferences::Save can include
    // them.
    Saving();
    Worker::Finish();
    Preferences::Save();
}

}  // namespace Platform
