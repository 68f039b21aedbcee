#pragma once

#include <span>
#include <vector>

#include "platform/core/Rotation.h"
#include "platform/render/Frustum.h"
#include "platform/render/Quads.h"

namespace Platform {

class GpuMesh;
struct Material;

/// The distances from the camera between which something shows, in metres at a detail scale of 1.
struct DetailRange {
    float From = 0;
    float To = Infinity;

    bool Contains(float distance) const { return distance >= From && distance < To; }
    bool operator==(const DetailRange&) const = default;
};

enum class ShadowRole { Casts, None, Only };

/// Triangles of one material.
struct MeshDraw {
    const GpuMesh* Shape = nullptr;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    const Material* Look = nullptr;
    Color Tint;
    float Rim = 0;  ///< at least
    Mat4 ToWorld;
    float Distance = 0;  ///< m, for the order
};

/// What is about to be drawn for one camera, or into one shadow map.
class DrawList {
public:
    struct View {
        Pose Eye;  ///< the camera's, also for its shadows
        Frustum Space;
        /// The point from which faces are seen, or with w = 0 the direction towards it.
        Vec4 Viewer;
        float Reach = Infinity;  ///< m from the eye
        float DetailScale = 1;
        /// Above 0, every level of detail is chosen as if it were this far away.
        float FixedDistance = 0;
        bool ForShadows = false;
        std::int64_t Serial = 0;  ///< of the picture being drawn; poses stay the same while it does
    };

    struct QuadGroup {
        QuadLook Look;
        float Distance;
        size_t First, Count;
    };

    /// Empties the list, keeping its memory.
    void Begin(const View& newView);

    const View& Seen() const { return view; }
    /// Where the camera is.
    const Pose& Eye() const { return view.Eye; }
    bool Sees(const Bounds& box) const { return view.Space.Touches(box) && DistanceTo(box) < view.Reach; }
    float DistanceTo(const Bounds& box) const { return Distance(box.ClosestPoint(Eye().Position), Eye().Position); }
    /// The unit vector from a point towards the camera.
    Vec3 TowardsViewer(Vec3 point) const { return Normalized(Vec3(view.Viewer) - point * view.Viewer.w); }

    /// Whether this list takes something of that role and range, at a distance in metres.
    bool Wants(ShadowRole role, DetailRange range, float distance) const {
        return role != (view.ForShadows ? ShadowRole::None : ShadowRole::Only) &&
               range.Contains(view.FixedDistance > 0 ? view.FixedDistance : distance / view.DetailScale);
    }

    void Add(const MeshDraw& draw) { meshes.push_back(draw); }

    /// Room for a group of quads, which is sorted as if it were all at `center`. Fill it before adding another.
    std::span<Quad> AddQuads(const QuadLook& look, Vec3 center, size_t count);

    std::span<const MeshDraw> Meshes() const { return meshes; }
    std::span<const QuadGroup> QuadGroups() const { return groups; }
    std::span<const Quad> Quads() const { return quads; }

private:
    View view;
    std::vector<MeshDraw> meshes;
    std::vector<QuadGroup> groups;
    std::vector<Quad> quads;
};

}  // namespace Platform
