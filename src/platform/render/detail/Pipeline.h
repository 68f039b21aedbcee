#pragma once

#include "platform/render/detail/FilterPass.h"
#include "platform/render/detail/QuadPass.h"
#include "platform/render/detail/RenderTarget.h"
#include "platform/render/detail/ShadowMaps.h"
#include "platform/render/detail/SkyPass.h"

namespace Platform {

/// Everything on the GPU that it takes to draw the cameras at one quality.
class Pipeline {
public:
    explicit Pipeline(DrawCounts& counts);

    /// Whether the quality is still the one that it was made for.
    bool IsCurrent() const { return quality == Quality::Settings() && shaderDetail == Quality::ShaderDetail(); }

    /// Leaves `output` bound, and every switch off.
    void DrawCameras(GLuint output, glm::ivec2 size);

    /// Lets the driver work on this frame while the next is prepared, but never fall further behind.
    void AwaitPreviousFrame();

private:
    /// A mesh or a group of quads, and its place in the order.
    struct Sorted {
        int Rank;
        float Distance;
        std::uint32_t Index;
        bool IsQuads = false;

        auto operator<=>(const Sorted&) const = default;
    };

    void DrawCamera(const Camera& camera, GLuint output, glm::ivec2 size);
    DrawList::View ViewOf(const Camera& camera) const;
    const ScreenPass* PassFor(const Camera& camera) const;
    /// Where a camera draws: the output itself unless its picture needs more work.
    GLuint TargetFor(const Camera& camera, GLuint output, glm::ivec2 size);
    /// From there into the output.
    void Deliver(const Camera& camera, GLuint target, GLuint output, glm::ivec2 size);
    void DrawScene(const Camera& camera);
    void DrawSolids();
    void DrawBlended();
    void WarmUp(const Camera& camera, GLuint output, glm::ivec2 size);
    void BeginWorld() const;
    static void EndWorld();

    static inline std::int64_t serial = 0;

    const QualitySettings quality = Quality::Settings();
    const int shaderDetail = Quality::ShaderDetail();
    const bool isSoftware;  ///< drawn by the processor, without a GPU
    const int samples;      ///< per pixel
    DrawCounts& counts;
    FrameBlock block;
    SurfacePass surfaces;
    ShadowMaps shadows{quality, surfaces, block};
    SkyPass sky;
    QuadPass quads;
    FilterPass filter;
    const ScreenPass smoothEdges{Content::Load<Shader>("SmoothEdges")};
    RenderTarget multisampled, filtered;
    GpuName repeatingSampler;
    std::unique_ptr<std::remove_pointer_t<GLsync>, decltype(&glDeleteSync)> frameDone{nullptr, glDeleteSync};
    bool warm = false;

    std::vector<const Camera*> cameras;
    DrawList list;
    std::vector<Sorted> solids, blended;
};

}  // namespace Platform
