/*
 * Draws all cameras, lowest Depth first, into one output. For each, the drawables fill a shared
 * list; shadows and frame values are made ready from it; then solids, sky and blended things go
 * into a target, which is copied or filtered into the output where they differ. BeginWorld and
 * EndWorld bracket the drawing of a scene, so that the steps between scenes find plain GL state.
 * The first frame that has a camera also runs a rehearsal of the shaders.
 */
#include "platform/render/detail/Pipeline.h"

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/detail/GpuMesh.h"

namespace Platform {
namespace {

/// Whole pixels: left, bottom, right, top.
glm::ivec4 PixelsOf(const Camera& camera, glm::ivec2 size) {
    // Rounds the edges and not the size, so that viewports that meet leave no gap: at 0.25 of a
    // width of 101, both use pixel 25.
    return glm::round(Vec4(camera.Viewport.Position, camera.Viewport.Max()) * Vec4(size, size));
}

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Not a map, whose edges are in its pictures, nor a camera that needs what has been drawn before it.
bool WantsSmoothing(const Camera& camera) {
    return !camera.Orthographic && camera.Clear != Camera::Clearing::DepthOnly;
}

void Target(GLuint framebuffer, glm::ivec4 pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y);
}

// GLES resolves a multisampled picture only between equal rectangles, so source and destination
// share their bounds.
void Copy(GLuint from, GLuint to, glm::ivec4 pixels) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(pixels.x, pixels.y, pixels.z, pixels.w, pixels.x, pixels.y, pixels.z, pixels.w,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The sky paints every pixel that nothing solid covers, colour and alpha. A GPU clears the colour all the same, for
/// next to nothing, and a tiled one learns from it that the old picture need not be read back. Without a GPU, filling
/// the picture with a colour that is painted over at once costs about a hundredth of the rasteriser's time.
void Clear(const Camera& camera, glm::ivec4 pixels, bool skipsSkyColor) {
    // A scissor that covers everything still keeps some drivers from their fast way of clearing.
    Gl::Switch(GL_SCISSOR_TEST, camera.Viewport != Rect{{0, 0}, {1, 1}});
    glScissor(pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y);
    glClearColor(camera.Background.R, camera.Background.G, camera.Background.B, 1);
    const bool keepsColor =
        camera.Clear == Camera::Clearing::DepthOnly || (camera.Clear == Camera::Clearing::Sky && skipsSkyColor);
    const GLbitfield color = keepsColor ? 0 : GL_COLOR_BUFFER_BIT;
    // Depth goes even for DepthOnly, which lets that camera draw over the earlier ones. glClear
    // obeys the depth mask, so the mask must be on by now; EndWorld sees to it.
    glClear(color | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// Members are initialised in the order of the class, so quality is there before samples reads it.
// A software rasteriser that should smooth edges gets one sample, which makes PassFor choose the
// smoothEdges filter instead.
Pipeline::Pipeline(DrawCounts& counts)
    : isSoftware(IsSoftwareRasteriser()),
      samples(quality.SmoothEdges && isSoftware ? 1 : quality.Samples),
      counts(counts),
      surfaces(shaderDetail, counts),
      quads(counts),
      repeatingSampler(Gl::MakeSampler()) {
    // A new sampler already repeats in both directions, so only its filter has to be set.
    glSamplerParameteri(*repeatingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Pipeline::DrawCameras(GLuint output, glm::ivec2 size) {
    ++serial;
    cameras.clear();
    // Cameras of equal Depth keep the order of Camera::All(), since each goes in behind its
    // equals.
    for (const Camera* camera : Camera::All())
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, &Camera::Depth), camera);

    EndWorld();
    // The flag is set before the work starts, so a WarmUp that throws is not tried again in each
    // frame.
    if (!cameras.empty() && !std::exchange(warm, true)) WarmUp(*cameras.front(), output, size);
    if (filter.HasUnrehearsed()) {
        filtered.Prepare(size);
        Target(output, {0, 0, 1, 1});
        filter.Rehearse(filtered.ColorTexture());
    }
    const glm::ivec4 whole(0, 0, size);
    // The first camera may leave pixels untouched, by covering only part of the output or by
    // clearing no colour. Without this, a viewport on the left half would leave old contents on
    // the right.
    if (cameras.empty() || cameras.front()->Clear == Camera::Clearing::DepthOnly ||
        PixelsOf(*cameras.front(), size) != whole) {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        Guarded(camera, [&] { DrawCamera(*camera, output, size); });
        EndWorld();
    }
    Target(output, whole);
}

// Waits for the fence of the call before, not for its own: the call after frame 5 waits for frame
// 4. The flush makes sure that the new fence reaches the GPU, as the later wait does not flush.
// The first call has nothing to wait for, and no wait lasts longer than a second.
void Pipeline::AwaitPreviousFrame() {
    constexpr GLuint64 LongestWait = 1'000'000'000;  // ns
    const GLsync thisFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (frameDone) glClientWaitSync(frameDone.get(), 0, LongestWait);
    frameDone.reset(thisFrameDone);
}

void Pipeline::BeginWorld() const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBindSampler(0, *repeatingSampler);
}

// Restores what later steps count on. With the depth mask off, a clear would leave the depth as it
// was, and a sampler left on unit 0 would override the settings of the textures bound there.
void Pipeline::EndWorld() {
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(capability);
    glDepthMask(GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    glBindSampler(0, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Viewer is homogeneous: w is 1 for a position and 0 for the direction towards an orthographic
// camera. One plane test, Dot(normal, viewer) <= distance * w, then serves both.
DrawList::View Pipeline::ViewOf(const Camera& camera) const {
    return {
        .Eye = camera.Object().WorldPose(),
        .Space = camera.ViewFrustum(),
        .Viewer = camera.Orthographic ? Vec4(-camera.Object().Forward(), 0) : Vec4(camera.Position(), 1),
        .Reach = camera.Orthographic ? Infinity : camera.FarClip * FrameValues::DissolveEnd,
        .DetailScale = quality.DetailScale,
        .Serial = serial,
    };
}

void Pipeline::DrawCamera(const Camera& camera, GLuint output, glm::ivec2 size) {
    const glm::ivec4 pixels = PixelsOf(camera, size);
    // A viewport can round to nothing, and GL rejects a negative size.
    if (pixels.z <= pixels.x || pixels.w <= pixels.y) return;
    list.Begin(ViewOf(camera));
    for (Drawable* drawable : Drawable::All()) {
        if (camera.VisibleLayers.Contains(drawable->Object().Layer()))
            Guarded(drawable, [&] { drawable->Submit(list); });
    }

    BeginWorld();
    FrameValues values = FrameValues::For(camera, Environment::Current());
    // Must come before the block is set, so that the shadows get into the values that the shaders
    // read.
    if (!camera.Orthographic && !list.Meshes().empty()) shadows.Update(camera, list.Seen(), values);
    block.Set(values);

    // Preparing a target can bind its framebuffer or leave another bound, so Target has to follow.
    const GLuint target = TargetFor(camera, output, size);
    Target(target, pixels);
    Clear(camera, pixels, isSoftware);
    DrawScene(camera);
    EndWorld();
    Deliver(camera, target, output, size);
}

// A camera's own filter wins over edge smoothing. Null means that the picture needs no pass.
const ScreenPass* Pipeline::PassFor(const Camera& camera) const {
    if (camera.Pass.Filter) return &camera.Pass;
    return quality.SmoothEdges && samples <= 1 && WantsSmoothing(camera) ? &smoothEdges : nullptr;
}

// Several samples come first, even if a pass follows. A DepthOnly camera draws straight into the
// output even with a pass, because it builds on the picture there.
GLuint Pipeline::TargetFor(const Camera& camera, GLuint output, glm::ivec2 size) {
    if (samples > 1 && WantsSmoothing(camera)) return multisampled.Prepare(size, samples);
    return PassFor(camera) && camera.Clear != Camera::Clearing::DepthOnly ? filtered.Prepare(size) : output;
}

// Without a pass, a multisampled target is resolved into the output and that is all. With one, the
// picture must be in `filtered` first: it is copied there from the multisampled target, or from
// the output for DepthOnly, and is there already otherwise. The filter then draws it into the
// output.
void Pipeline::Deliver(const Camera& camera, GLuint target, GLuint output, glm::ivec2 size) {
    const glm::ivec4 pixels = PixelsOf(camera, size);
    const ScreenPass* pass = PassFor(camera);
    const GLuint next = pass ? filtered.Prepare(size) : output;
    if (target != next) Copy(target, next, pixels);
    if (!pass) return;
    Target(output, pixels);
    // Taken from the rounded pixels and not from the viewport, so that the filter reads just what
    // was drawn: pixels 0 to 400 of 800 give 0 to 0.5.
    const Vec4 area = Vec4(pixels) / Vec4(size, size);
    filter.Draw(*pass, filtered.ColorTexture(), Rect::Between({area.x, area.y}, {area.z, area.w}));
}

// Sorts by Rank, then Distance, then Index. Solids go nearest first, so that the depth test
// rejects what they hide, with variants after Textured behind the others. Blended things go by
// Order and then farthest first, through the minus sign: distances 5 and 20 become -5 and -20, so
// 20 is drawn first.
void Pipeline::DrawScene(const Camera& camera) {
    solids.clear();
    blended.clear();
    for (std::uint32_t i = 0; i < list.Meshes().size(); ++i) {
        const MeshDraw& draw = list.Meshes()[i];
        const SurfacePass::Variant variant = SurfacePass::VariantFor(draw);
        if (SurfacePass::IsBlended(variant)) {
            blended.push_back({draw.Look->Order, -draw.Distance, i});
        } else {
            solids.push_back({variant > SurfacePass::Variant::Textured, draw.Distance, i});
        }
    }
    for (std::uint32_t i = 0; i < list.QuadGroups().size(); ++i)
        blended.push_back({list.QuadGroups()[i].Look.Order, -list.QuadGroups()[i].Distance, i, true});

    DrawSolids();
    // After the solids, so that only uncovered pixels are painted, and before the blended things,
    // which write no depth and would be painted over.
    if (camera.Clear == Camera::Clearing::Sky) sky.Draw(camera, Environment::Current());
    DrawBlended();
}

void Pipeline::DrawSolids() {
    std::ranges::sort(solids);
    for (const Sorted& solid : solids) {
        const MeshDraw& draw = list.Meshes()[solid.Index];
        surfaces.Draw(draw, SurfacePass::VariantFor(draw));
    }
}

void Pipeline::DrawBlended() {
    std::ranges::sort(blended);
    quads.Upload(list);
    // Blended things are still tested against the solids, but do not hide each other.
    glDepthMask(GL_FALSE);
    // With the factors below, a shader's alpha of 0 adds its colour and 1 replaces what was there.
    // The target keeps its own alpha.
    glEnable(GL_BLEND);
    // Shaders multiply by alpha themselves, so that covering and adding are one state.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const Sorted& item : blended) {
        if (item.IsQuads) {
            quads.Draw(list.QuadGroups()[item.Index]);
        } else {
            surfaces.Draw(list.Meshes()[item.Index], SurfacePass::VariantFor(list.Meshes()[item.Index]));
        }
    }
}

// Drivers finish compiling a shader only when it is used, for the state that it is used in. So a speck of every kind
// goes through the real passes once.
void Pipeline::WarmUp(const Camera& camera, GLuint output, glm::ivec2 size) {
    using enum Material::Lighting;
    using enum Material::Blending;
    const Asset<Texture> picture = Content::Load<Texture>("particles/Glow");
    const GpuMesh speck(std::array<GpuVertex, 3>{}, std::array<std::uint32_t, 3>{0, 1, 2});
    std::vector<Material> materials;
    // Three lightings by three blendings, each with and without a picture, make 18 materials.
    for (Material::Lighting shading : {Lit, Unlit, Water}) {
        for (Material::Blending blend : {Opaque, Cutout, Blend}) {
            materials.push_back({.Shading = shading, .Blend = blend});
            materials.push_back({.Shading = shading, .Blend = blend, .Picture = picture});
        }
    }
    list.Begin(ViewOf(camera));
    // The list is given addresses, so this waits until `materials` has stopped growing; another
    // push_back could move them.
    for (const Material& material : materials) list.Add({.Shape = &speck, .IndexCount = 3, .Look = &material});
    const Texture letters({2, 2}, Texture::Format::Alpha);
    for (const QuadLook& look : {QuadLook{}, QuadLook{picture.Get()}, QuadLook{.Picture = &letters, .FieldSlope = 1}})
        list.AddQuads(look, Zero, 1);

    block.Set(FrameValues::For(camera, Environment::Current()));
    BeginWorld();
    shadows.Rehearse(list);
    // One pixel is enough to make the driver finish a shader, and it must be the target of real
    // drawing, since the state counts too.
    Target(TargetFor(camera, output, size), {0, 0, 1, 1});
    DrawScene(camera);
    EndWorld();
    glReleaseShaderCompiler();
    // The rehearsal should not show up in the frame's counts.
    counts = {};
}

}  // namespace Platform
