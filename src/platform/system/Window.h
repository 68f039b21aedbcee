#pragma once

#include <functional>
#include <string>

#include "platform/core/Sole.h"
#include "platform/scene/Service.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowSettings {
    std::string Title;
    int Width = 1280;  ///< pixels
    int Height = 720;
    bool Fullscreen = false;
    /// Without this the window is off screen, and needs no display.
    bool Visible = false;
    /// Whether every frame is drawn. Without this there is no window until someone opens it.
    bool Draws = false;
};

/// The window and its OpenGL ES 3.0 context: 8 bits of red, green, blue and alpha, with depth and stencil.
class Window final : public Sole<Window>, public Service {
public:
    explicit Window(WindowSettings settings);
    ~Window() override;

    /// Makes the window and the context unless they exist. Raises an error, worded for the player, when it cannot.
    void Open();
    bool IsOpen() const { return context != nullptr; }
    bool IsVisible() const { return IsOpen() && settings.Visible; }

    /// Whether this frame is to be drawn: never while the window is closed or minimised.
    bool IsDrawing() const { return IsOpen() && settings.Draws && !minimised; }
    /// Opens the window if need be.
    void SetDrawing(bool on);

    /// Shows what has been drawn.
    void Present();

    bool IsFullscreen() const { return settings.Fullscreen; }
    void SetFullscreen(bool on);
    void Minimise();
    /// Makes the picture that many pixels, as when the player drags the window's edge.
    void Resize(int width, int height);

    /// Hides the pointer and keeps it in the window.
    void CaptureMouse(bool on);
    /// Pixels per unit of the desktop's coordinates, in which the mouse is reported.
    float PixelsPerPoint() const { return pixelsPerPoint; }

    /// Hears the events of keys, mouse and fingers.
    std::function<void(const SDL_Event&)> OnDeviceEvent;

    void BeginFrame() override;
    /// Handles events, waiting up to `seconds` for the first. True when the picture has to be drawn again.
    bool AwaitEvents(double seconds);

private:
    void StartVideo();
    void Close();
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);

    WindowSettings settings;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    float pixelsPerPoint = 1;
    bool minimised = false;
    bool pictureIsStale = false;
};

}  // namespace Platform
