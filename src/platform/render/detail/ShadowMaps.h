#pragma once

#include "platform/render/detail/FrameValues.h"
#include "platform/render/detail/SurfacePass.h"

namespace Platform {

/// The sun's shadows, as two layers of one texture so that a pixel needs one look-up. The near one is sharp, holds
/// everything and is drawn for every picture. The far one holds only scenery, so it is kept until the camera has
/// moved on, and its successor is drawn aside a share at a time over a few pictures, so that no one picture bears the
/// whole of it. Both move in whole texels, so that edges stand still.
class ShadowMaps {
public:
    static constexpr int Unit = 1;  ///< of textures

    ShadowMaps(const QualitySettings& quality, SurfacePass& surfaces, FrameBlock& block);

    /// Brings the maps up to date for a camera, and tells `values` where they lie.
    void Update(const Camera& camera, const DrawList::View& cameraView, FrameValues& values);

    /// Draws a list into the near map, as it is.
    void Rehearse(const DrawList& casters);

private:
    static constexpr int NearLayer = 0, FarLayer = 1;

    /// A box in the sun's space.
    struct Area {
        Vec3 Center;
        float Radius = 0;  ///< m, across the light
    };

    Area AreaAround(Vec3 point, float radius) const;
    Mat4 WorldToClip(const Area& area) const;
    void UpdateFar(Vec3 eye, LayerMask layers, const DrawList::View& cameraView);
    /// Fills `into` with what casts a shadow onto the area.
    void Collect(int layer, const Area& area, LayerMask layers, DrawList::View view, DrawList& into);
    void DrawArea(GLuint framebuffer, const Area& area, const DrawList& casters, int part, int parts);
    /// Clears the map before the first share.
    void DrawPart(GLuint framebuffer, const DrawList& casters, int part, int parts);

    const QualitySettings quality;
    SurfacePass& surfaces;
    FrameBlock& block;
    GpuName texture;
    std::array<GpuName, 2> framebuffers;
    DrawList list;

    Vec3 towardsSun;
    Area far;
    Vec3 farDrawnFrom{Infinity};
    int farRevision = -1;  ///< of the scenery

    // The far map that is being drawn aside, and the share of it that comes next; none while the part is -1.
    GpuName nextTexture;
    GpuName nextFramebuffer;
    DrawList nextCasters;
    Area next;
    Vec3 nextDrawnFrom;
    int nextPart = -1;
};

}  // namespace Platform
