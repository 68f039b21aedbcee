/*
 * Registers the types that can be drawn, and draws frames and captures. Draw and Capture share
 * DrawAll, which makes the pipeline when it is first needed and starts the counts afresh; Draw
 * then presents the window, while Capture reads the pixels back.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Types.h"
#include "platform/render/ModelObjects.h"
#include "platform/render/Scenery.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/detail/Pipeline.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace Platform {

void RegisterRenderTypes() {
    Types::Register<Camera, Environment, MeshRenderer, SkinnedMeshRenderer, SkinBones, Scenery>();
    Types::Register<ParticleSystem, TrailRenderer, LineRenderer>();
    Types::RegisterAssets<ModelMaterials, Material, Texture, Shader, QualityTable>();
}

Renderer::Renderer() {
    Content::Current().DescribeModel = DescribeModelObjects;
}

Renderer::~Renderer() {
    // Members are destroyed only after this body, so without the explicit reset the pipeline would
    // outlive the call to ForgetAll.
    pipeline.reset();
    GpuName::ForgetAll();
}

void Renderer::Settle() {
    MovingDrawable::AdvanceAll(Time::Delta());
}

void Renderer::Draw() {
    Window& window = Window::Current();
    // Cleared before the early return, so that a skipped frame reports zeros.
    counts = {};
    if (!window.IsDrawing()) return;
    DrawAll(0, {Screen::Width(), Screen::Height()});
    window.Present();
    pipeline->AwaitPreviousFrame();
}

void Renderer::DrawAll(unsigned framebuffer, glm::ivec2 size) {
    // Reset separately, so that the stale pipeline is gone before its successor is constructed.
    if (pipeline && !pipeline->IsCurrent()) pipeline.reset();
    if (!pipeline) pipeline = std::make_unique<Pipeline>(counts);
    counts = {};
    pipeline->DrawCameras(framebuffer, size);
    // Overlay triangles join the total only; its draw calls are not counted.
    if (Overlay) counts.Triangles += Overlay(size);
}

Picture Renderer::Capture(int multiple) {
    Window::Current().Open();
    const glm::ivec2 size = glm::ivec2(Screen::Width(), Screen::Height()) * std::max(multiple, 1);
    RenderTarget target;
    Current().DrawAll(target.Prepare(size), size);

    Picture picture(size);
    // Reads the target that DrawAll left bound, which is why an overlay must not change the
    // framebuffer.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL returns the bottom row first and a Picture starts at the top, so rows swap with their
    // mirror image: of five, 0 with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, size.y - 1 - y));
    for (Picture::Pixel& pixel : picture.Pixels) pixel.a = 255;
    return picture;
}

}  // namespace Platform
