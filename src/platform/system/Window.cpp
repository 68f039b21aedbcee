#include "platform/system/Window.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/Scalar.h"
#include "platform/system/Screen.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is gone, all that its own variables held would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Platform {
namespace {

constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 180;

/// A software rasteriser frees and takes megabytes in every frame. Handing them back to the kernel each time makes
/// frames up to three times as long.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// Loading a scene and drawing it without a GPU touch a hundred megabytes for the first time, and faulting those in
/// page by page is a third of the wait. So the heap grows in one step, and asks for large pages. Untouched, it is free.
void UseLargePages() {
#ifdef __GLIBC__
    constexpr std::uintptr_t LargePage = 2 << 20;
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)) / LargePage * LargePage; };
    const std::uintptr_t start = heapEnd();
    mallopt(M_TOP_PAD, 192 << 20);
    void* volatile growth = std::malloc(16 << 20);
    madvise(reinterpret_cast<void*>(start), heapEnd() - start, MADV_HUGEPAGE);
    std::free(growth);
#endif
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return wayland && *wayland ? "x11,wayland" : "x11";
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Alpha too: a multisampled picture can only be resolved into one of the same format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 FlagsFor(const WindowSettings& settings) {
    if (!settings.Visible) return SDL_WINDOW_OPENGL;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (settings.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

Window::Window(WindowSettings wanted) : settings(std::move(wanted)) {
    Screen::Resize(settings.Width, settings.Height);
    Screen::SetDensity(0);
    if (settings.Draws) Open();
}

Window::~Window() {
    Close();
}

void Window::Open() {
    if (IsOpen()) return;
    KeepFreedMemory();
    UseLargePages();
    StartVideo();
    AskForContext();
    window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                              Screen::Height(), FlagsFor(settings));
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const Error error("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
        Close();
        throw error;
    }
    if (!settings.Visible) return;
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    // A late frame tears rather than waits for the next refresh, where the driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Measure();
}

void Window::StartVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.Visible ? DesktopDrivers() : "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const Error error("there is no display to open a window on ({})", SDL_GetError());
        SDL_Quit();
        throw error;
    }
    // Nothing is typed, and an input method would swallow held keys.
    SDL_StopTextInput();
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

void Window::Measure() {
    int points = 0, width = 0, height = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Resize(width, height);
    pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1;

    float density = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &density, nullptr, nullptr);
    Screen::SetDensity(density);
}

void Window::SetDrawing(bool on) {
    if (on) Open();
    settings.Draws = on;
}

void Window::Present() {
    if (IsOpen()) SDL_GL_SwapWindow(window);
}

void Window::Resize(int width, int height) {
    if (!window) return Screen::Resize(width, height);
    SDL_SetWindowSize(window, RoundToInt(static_cast<float>(width) / pixelsPerPoint),
                      RoundToInt(static_cast<float>(height) / pixelsPerPoint));
    Measure();
    pictureIsStale = true;
}

void Window::SetFullscreen(bool on) {
    settings.Fullscreen = on;
    if (IsVisible()) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Minimise() {
    if (IsVisible()) SDL_MinimizeWindow(window);
}

void Window::CaptureMouse(bool on) {
    if (IsVisible()) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

}  // namespace Platform
