#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/detail/GpuMesh.h"

namespace Platform {

/// Pieces of scenery that are drawn as one mesh. It is built when it is first seen and let go when it has long been
/// out of sight, so that memory goes only to what is near.
class SceneryBatch {
public:
    struct Kind {
        Asset<Material> Look;
        DetailRange Range;
        ShadowRole Shadows;

        bool operator==(const Kind&) const = default;
    };

    struct Piece {
        const Mesh* Source;
        const Mesh::Section* Section;
        Mat4 ToWorld;
    };

    explicit SceneryBatch(Kind kind) : kind(std::move(kind)) {}

    const Kind& Holds() const { return kind; }
    void Add(const Piece& piece, const Bounds& pieceExtent);

    void Submit(DrawList& list);
    void ReleaseIfUnseen(std::int64_t serial);

private:
    /// Triangles that face the same way. Most of a city faces along an axis and half of that away from the camera,
    /// which is far cheaper to skip here than to have culled one by one.
    struct Side {
        std::uint32_t IndexCount = 0;
        float Rearmost = Infinity;  ///< the least of their distances along the direction
    };

    /// Zero stands for all other directions.
    static constexpr std::array<Vec3, 7> Facings{Right, Forward, Up, Zero, Left, Back, Down};

    void Build();
    void SortByFacing(std::span<const GpuVertex> vertices, std::vector<std::uint32_t>& indices);

    Kind kind;
    std::vector<Piece> pieces;
    Bounds extent;
    std::optional<GpuMesh> shape;
    std::array<Side, Facings.size()> sides;
    std::int64_t lastSeen = 0;
};

}  // namespace Platform
