#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/detail/Program.h"

namespace Platform {

/// Draws meshes, each with the cheapest variant of the surface shader that will do.
class SurfacePass {
public:
    /// In the order in which solid things are drawn.
    enum class Variant {
        Plain,
        Textured,
        Water,
        Cutout,
        Blended,
        BlendedTextured,
        BlendedUnlit,
        BlendedUnlitTextured,
        BlendedWater,
        Shadow,
        CutoutShadow,
    };
    static constexpr int VariantCount = static_cast<int>(Variant::CutoutShadow) + 1;

    SurfacePass(int shaderDetail, DrawCounts& counts);

    static Variant VariantFor(const MeshDraw& draw);
    static bool IsBlended(Variant variant) { return variant >= Variant::Blended; }

    /// Blending and depth are the caller's to set.
    void Draw(const MeshDraw& draw, Variant variant);
    /// Leaves out what light passes through. Of `parts` equal shares of the list, only share `part`.
    void DrawShadows(const DrawList& list, int part = 0, int parts = 1);

private:
    /// The array `Values` in shaders/Draw.glsl.
    struct Values {
        std::array<Vec4, 3> ToWorld;
        Vec4 NormalScale;
        Vec4 Tint;
        Vec4 Emissive;
        Vec4 PictureMapping;
        Vec4 Finish;
        Vec4 Switches;

        bool operator==(const Values&) const = default;
    };

    struct Compiled {
        Gl::Program Program;
        int ValuesLocation = -1;
        Values Held;
    };

    static Values ValuesFor(const MeshDraw& draw);

    std::array<Compiled, VariantCount> variants;
    DrawCounts& counts;
};

}  // namespace Platform
