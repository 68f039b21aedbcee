/*
 * Chooses a shader variant for a mesh, packs its matrix and material into one uniform array and
 * issues the draw call. The constructor compiles the programs once, and both the visible surfaces
 * and the shadow maps are drawn with them through Draw. Each program remembers the values it was
 * last given, so that equal ones aren't sent twice in a row.
 */
#include "platform/render/detail/SurfacePass.h"

#include "platform/render/Material.h"
#include "platform/render/detail/GpuMesh.h"
#include "platform/render/detail/ShadowMaps.h"

namespace Platform {
namespace {

struct Recipe {
    const char* Shader;
    const char* Defines;
};

/// In the order of the variants.
constexpr Recipe Recipes[SurfacePass::VariantCount] = {
    {"Surface", ""},
    {"Surface", "#define TEXTURED\n"},
    {"Water", ""},
    {"Surface", "#define TEXTURED\n#define CUTOUT\n"},
    {"Surface", "#define BLENDED\n"},
    {"Surface", "#define BLENDED\n#define TEXTURED\n"},
    {"Surface", "#define BLENDED\n#define UNLIT\n"},
    {"Surface", "#define BLENDED\n#define UNLIT\n#define TEXTURED\n"},
    {"Water", "#define BLENDED\n"},
    {"Caster", ""},
    {"Caster", "#define CUTOUT\n"},
};

/// The roughness at which a surface begins to shine.
constexpr float Matt = 0.75f;

}  // namespace

SurfacePass::SurfacePass(int shaderDetail, DrawCounts& counts) : counts(counts) {
    std::string common;
    if (shaderDetail >= Quality::RipplesDetail) common += "#define RIPPLES\n";
    if (shaderDetail >= Quality::SoftShadowsDetail) common += "#define SOFT_SHADOWS\n";
    for (int i = 0; i < VariantCount; ++i) {
        Gl::Program& program = variants[i].Program = Gl::Program(Recipes[i].Shader, common + Recipes[i].Defines);
        variants[i].ValuesLocation = program.Location("Values");
        // A uniform is set on the program in use, so this comes before the texture unit is set.
        // The program keeps that unit from then on.
        program.Use();
        Gl::Set(program.Location("ShadowMaps"), ShadowMaps::Unit);
    }
}

SurfacePass::Variant SurfacePass::VariantFor(const MeshDraw& draw) {
    using enum Variant;
    const Material& look = *draw.Look;
    // The two alphas are multiplied, so a tint can make a material blend that otherwise wouldn't:
    // 0.8 and 0.5 give 0.4, which is below 1.
    const bool blended = look.Blend >= Material::Blending::Blend || look.Tint.A * draw.Tint.A < 1;
    if (look.Shading == Material::Lighting::Water) return blended ? BlendedWater : Water;
    // A cutout without a picture has nothing to cut and counts as plain. Unlit surfaces that don't
    // blend have no variant of their own; Switches tells the shader about them.
    if (!blended) return !look.Picture ? Plain : look.Blend == Material::Blending::Cutout ? Cutout : Textured;
    if (look.Shading == Material::Lighting::Unlit) return look.Picture ? BlendedUnlitTextured : BlendedUnlit;
    return look.Picture ? BlendedTextured : Blended;
}

SurfacePass::Values SurfacePass::ValuesFor(const MeshDraw& draw) {
    const Material& look = *draw.Look;
    // As rows, the matrix fits into three vectors, because the fourth row of an affine one is 0,
    // 0, 0, 1.
    const Mat4 rows = glm::transpose(draw.ToWorld);
    // Each component sums the squares down one column, which is the squared scale along that axis
    // of the object: a scale of 2 gives 4, and 1/4 in NormalScale. The lower bound there keeps a
    // flattened axis from dividing by zero.
    const Vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    // Worked out in doubles and cut to its fraction, because a float would lose fine steps as the
    // time grows. A scroll of 0.3 after 12 s is 3.6, of which 0.6 is left.
    const Vec2 scrolled = glm::fract(glm::dvec2(look.PictureScroll) * Time::ExactNow());
    return {
        .ToWorld = {rows[0], rows[1], rows[2]},
        .NormalScale = Vec4(1.f / glm::max(squaredScale, ShortestDirection), 0),
        .Tint = (look.Tint * draw.Tint).ToVec4(),
        .Emissive = look.Emissive.ToVec4(),
        .PictureMapping = {look.PictureScale, look.PictureOffset + scrolled},
        .Finish = {look.Metallic, InverseLerp(Matt, 0, look.Roughness), std::max(look.Rim, draw.Rim), look.Cutoff},
        .Switches = Vec4(look.Shading == Material::Lighting::Unlit, look.DoubleSided,
                         look.Blend == Material::Blending::Additive, look.Blend == Material::Blending::Opaque),
    };
}

void SurfacePass::Draw(const MeshDraw& draw, Variant variant) {
    Compiled& compiled = variants[static_cast<int>(variant)];
    compiled.Program.Use();
    if (const Values values = ValuesFor(draw); values != compiled.Held) {
        compiled.Held = values;
        // Sends the whole struct as one run of nine vectors from its first float, so Values may
        // hold nothing but Vec4s, in the order the shader expects.
        glUniform4fv(compiled.ValuesLocation, sizeof values / sizeof(Vec4), &values.ToWorld[0].x);
    }
    if (draw.Look->Picture && variant != Variant::Shadow) draw.Look->Picture->Bind();
    Gl::Switch(GL_CULL_FACE, !draw.Look->DoubleSided);
    // A mirrored matrix has a negative determinant and reverses the winding of its triangles.
    // Without the switch their front sides would be culled.
    glFrontFace(glm::determinant(Mat3(draw.ToWorld)) < 0 ? GL_CCW : GL_CW);
    draw.Shape->Draw(draw.FirstIndex, draw.IndexCount);
    counts.Triangles += draw.IndexCount / 3;
    ++counts.DrawCalls;
}

void SurfacePass::DrawShadows(const DrawList& list, int part, int parts) {
    // Draw adds to the total, so the difference at the end is what this call drew. Shadow
    // triangles thus count in both numbers.
    const int before = counts.Triangles;
    const std::span<const MeshDraw> meshes = list.Meshes();
    for (Variant variant : {Variant::Shadow, Variant::CutoutShadow}) {
        // Takes every parts-th mesh: of 4 parts, part 1 draws meshes 1, 5, 9 and so on. Parts 0 to
        // 3 cover the list once between them, provided it stays the same from call to call.
        for (size_t i = part; i < meshes.size(); i += parts) {
            const MeshDraw& draw = meshes[i];
            const Material& look = *draw.Look;
            if (look.Blend >= Material::Blending::Blend || look.Shading == Material::Lighting::Water) continue;
            const bool hasHoles = look.Blend == Material::Blending::Cutout && look.Picture;
            if (hasHoles == (variant == Variant::CutoutShadow)) Draw(draw, variant);
        }
    }
    counts.ShadowTriangles += counts.Triangles - before;
}

}  // namespace Platform
