#pragma once

#include <functional>
#include <memory>

#include "platform/core/Sole.h"
#include "platform/render/Environment.h"
#include "platform/render/Picture.h"
#include "platform/render/Quality.h"
#include "platform/scene/Service.h"

namespace Platform {

class Pipeline;

void RegisterRenderTypes();

struct DrawCounts {
    int Triangles = 0;        ///< over all passes
    int ShadowTriangles = 0;  ///< of those
    int DrawCalls = 0;
};

/// Moves particles and trails on, and draws the cameras whenever there is a window. docs/render.md describes it.
class Renderer final : public Sole<Renderer>, public Service {
public:
    Renderer();
    ~Renderer() override;

    /// Draws over the cameras' picture, and returns how many triangles it drew. It finds the target bound, the
    /// viewport on all of its `size` pixels (a multiple of the screen's in a capture), and depth test, culling,
    /// scissor and blending off. It may leave any state but the bound framebuffer changed.
    std::function<int(glm::ivec2 size)> Overlay;

    /// For scenes without an Environment.
    Atmosphere DefaultAtmosphere;

    /// The scene as it stands, overlay included, at a multiple of the screen's size. Opens the window if need be.
    static Picture Capture(int multiple = 1);

    /// Of the last frame or capture; all 0 after a frame that was not drawn.
    static const DrawCounts& LastFrame() { return Current().counts; }

    void Settle() override;
    void Draw() override;

private:
    void DrawAll(unsigned framebuffer, glm::ivec2 size);

    Quality quality;
    std::unique_ptr<Pipeline> pipeline;  ///< none until something is drawn
    DrawCounts counts;
};

}  // namespace Platform
