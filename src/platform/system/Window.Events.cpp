/*
 * Empties SDL's event queue for a visible window and gives each event to one taker: the
 * application, the window itself or OnDeviceEvent. Window events also maintain `minimised`, which
 * stops drawing, and `pictureIsStale`, which AwaitEvents reports.
 */
#include <SDL.h>

#include "platform/system/Application.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

bool TogglesFullscreen(const SDL_Event& event) {
    // Repeats are left out, or holding the key would flip the mode again and again.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

void Window::BeginFrame() {
    // An off-screen window has no events, and a run must not depend on whether one is open.
    if (!IsVisible()) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool Window::AwaitEvents(double seconds) {
    if (!IsVisible()) return false;
    // Given no event to fill, SDL leaves the one it found in the queue, and BeginFrame then
    // handles it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    BeginFrame();
    // Reading the flag clears it, so one change asks for one new picture.
    return std::exchange(pictureIsStale, false);
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event);
    } else if (TogglesFullscreen(event)) {
        // The press ends here, but the key's repeats and release still go to OnDeviceEvent.
        SetFullscreen(!IsFullscreen());
    } else if (OnDeviceEvent) {
        OnDeviceEvent(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Either change can alter the pixel size, the scale or the density, so all are measured
        // before the picture is marked stale.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: Measure(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: pictureIsStale = true; return;
        default: return;
    }
}

}  // namespace Platform
