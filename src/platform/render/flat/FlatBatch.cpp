/*
 * Queues convex polygons as triangles and draws them in one go. Add appends corners and indices,
 * and lengthens the last run while texture, clip, blending and exactness stay the same; it looks
 * at no earlier run, so that later polygons still cover earlier ones. Flush creates the GPU
 * objects when first needed, uploads both arrays, makes one draw call a run and empties the queue.
 */
#include "platform/render/flat/FlatBatch.h"

#include "platform/render/Texture.h"
#include "platform/render/detail/Program.h"

namespace Platform {

struct FlatBatch::Gpu {
    Gl::Program Plain{"Flat"};
    Gl::Program Textured{"Flat", "#define TEXTURED\n"};
    GpuName VertexArray = Gl::MakeVertexArray();
    Gl::Buffer Corners;
    Gl::Buffer Indices{GL_ELEMENT_ARRAY_BUFFER};
    GpuName Unfiltered = Gl::MakeSampler();
    // One of each kind, for warming up.
    Texture AnyCoverage{{2, 2}, Texture::Format::Alpha};
    Asset<Texture> AnyPicture = Content::Load<Texture>("particles/Glow");
};

FlatBatch::FlatBatch() = default;
FlatBatch::~FlatBatch() = default;

void FlatBatch::Add(std::span<const Corner> polygon, const Texture* texture, const Rect& clip, bool exact) {
    if (polygon.size() < 3) return;
    // A texture may hold see-through texels, so it blends even under opaque tints.
    const bool blends =
        texture || std::ranges::any_of(polygon, [](const Corner& corner) { return corner.Tint.a < 255; });
    if (runs.empty() || runs.back().Picture != texture || runs.back().Clip != clip || runs.back().Blends != blends ||
        runs.back().IsExact != exact) {
        runs.push_back({texture, clip, blends, exact, indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), polygon.begin(), polygon.end());
    // A fan around the first corner: four corners from index 8 on give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t next = first + 2; next < corners.size(); ++next)
        indices.insert(indices.end(), {first, next - 1, next});
    runs.back().Count = indices.size() - runs.back().First;
}

// Drivers finish a shader when it is first used, for the state that it is used in, which must not be when a panel
// opens in play.
void FlatBatch::WarmUp(const Rect& clip) {
    const auto addSpeck = [&](std::uint8_t alpha, const Texture* texture, bool exact) {
        // With its three corners on one point, the triangle covers no pixel but still goes through
        // a draw call.
        const Corner point{.Tint{0, 0, 0, alpha}};
        Add(std::array{point, point, point}, texture, clip, exact);
    };
    addSpeck(0, nullptr, false);
    addSpeck(255, nullptr, false);
    addSpeck(0, &gpu->AnyCoverage, false);
    addSpeck(0, &gpu->AnyCoverage, true);
    addSpeck(0, gpu->AnyPicture.Get(), false);
}

int FlatBatch::Flush(glm::ivec2 targetSize) {
    if (runs.empty()) return 0;
    if (!gpu || !gpu->VertexArray) {
        gpu = std::make_unique<Gpu>();
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(*gpu->Unfiltered, filter, GL_NEAREST);
        WarmUp({{}, targetSize});
    }

    // From 0..size to -1..1: x = 480 on a target 1920 wide becomes -0.5.
    for (Corner& corner : corners) corner.Position = corner.Position * 2.f / Vec2(targetSize) - 1.f;
    // Bound before the uploads, as a vertex array records the index buffer and the attribute
    // layout.
    glBindVertexArray(*gpu->VertexArray);
    gpu->Corners.Fill(corners);
    gpu->Indices.Fill(indices);
    Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, Position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, Uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, Tint));
    // Alpha has factors of its own: half-opaque ink on an empty target leaves 0.5, not 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Run* last = nullptr;
    for (const Run& run : runs) {
        if (!last || run.Picture != last->Picture) {
            (run.Picture ? gpu->Textured : gpu->Plain).Use();
            if (run.Picture) run.Picture->Bind();
        }
        if (run.Picture) glBindSampler(0, run.IsExact ? *gpu->Unfiltered : 0);
        // Both edges are rounded, not the size, so that clips that share an edge still meet: 10.4
        // to 20.6 becomes 10 to 21.
        const glm::ivec2 low = glm::round(run.Clip.Position), size = glm::ivec2(glm::round(run.Clip.Max())) - low;
        Gl::Switch(GL_SCISSOR_TEST, size != targetSize);
        glScissor(low.x, low.y, size.x, size.y);
        Gl::Switch(GL_BLEND, run.Blends);
        glDrawElements(GL_TRIANGLES, run.Count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.First * sizeof indices[0]));
        last = &run;
    }
    // A scissor left on would also limit later clears, and a bound sampler overrides the filters
    // of the next texture on unit 0.
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);

    const int triangles = static_cast<int>(indices.size() / 3);
    corners.clear();
    indices.clear();
    runs.clear();
    return triangles;
}

}  // namespace Platform
