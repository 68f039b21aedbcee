#pragma once

#include <functional>
#include <memory>

#include "platform/core/Sole.h"
#include "platform/render/Picture.h"
#include "platform/scene/Service.h"

namespace Platform {

void RegisterRenderTypes();

/// Moves particles and trails on, and draws the cameras whenever there is a window. docs/render.md describes it.
class Renderer final : public Sole<Renderer>, public Service {
public:
    Renderer();
    ~Renderer() override;

    /// Draws over the cameras' picture, and returns how many triangles it drew. It finds the target bound, the
    /// viewport on all of its `size` pixels (a multiple of the screen's in a capture), and depth test, culling,
    /// scissor and blending off. It may leave any state but the bound framebuffer changed.
    std::function<int(glm::ivec2 size)> Overlay;

    /// The scene as it stands, overlay included, at a multiple of the screen's size. Opens the window if need be.
    static Picture Capture(int multiple = 1);

    struct Counts {
        int Triangles = 0;        ///< over all passes
        int ShadowTriangles = 0;  ///< of those
        int DrawCalls = 0;
    };
    /// Of the last frame that was drawn.
    static const Counts& LastFrame() { return Current().counts; }

    void Settle() override;
    void Draw() override;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> pipeline;  ///< none until something is drawn
    Counts counts;
};

}  // namespace Platform
