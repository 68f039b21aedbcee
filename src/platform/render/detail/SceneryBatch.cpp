/*
 * Merges pieces of scenery that share a look into one mesh in world space, to draw them in few
 * calls. The mesh is built when the batch is first seen, with its triangles grouped by the axis
 * they face, so that Submit can leave out groups that face away from the viewer. It can be dropped
 * when long unseen, and is built again from the pieces.
 */
#include "platform/render/detail/SceneryBatch.h"

namespace Platform {
namespace {

// Counted in the view's Serial, which goes up by one for each DrawCameras: 30 seconds at 60 frames
// per second.
constexpr std::int64_t PicturesKeptUnseen = 1800;
/// m. What is no higher than this hides little, so it is drawn after what may hide it.
constexpr float GroundHeight = 6;
constexpr float GroundDelay = 200;  ///< m added to its distance

void Append(const SceneryBatch::Piece& piece, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices) {
    const Mesh& mesh = *piece.Source;
    const auto own = std::span(mesh.Indices).subspan(piece.Section->FirstIndex, piece.Section->IndexCount);
    if (own.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(own);
    // May wrap below zero, which unsigned addition undoes: with 10 vertices so far and a lowest
    // index of 50, index 53 becomes 13.
    const std::uint32_t shift = vertices.size() - lowest;
    // The inverse transpose keeps normals upright on their surfaces when a piece is scaled
    // unevenly.
    const Mat3 turnNormal = glm::transpose(glm::inverse(Mat3(piece.ToWorld)));
    for (size_t i = lowest; i <= highest; ++i) {
        vertices.push_back(GpuVertex::Of(mesh, i, piece.ToWorld * Vec4(mesh.Positions[i], 1),
                                         mesh.Normals.empty() ? Up : turnNormal * mesh.Normals[i]));
    }
    // Mirroring turns the winding round, so the last two corners swap to keep front faces in
    // front.
    const int mirrored = glm::determinant(turnNormal) < 0;
    for (size_t i = 0; i < own.size(); i += 3) {
        for (size_t corner : {i, i + 1 + mirrored, i + 2 - mirrored}) indices.push_back(own[corner] + shift);
    }
}

}  // namespace

void SceneryBatch::Add(const Piece& piece, const Bounds& pieceExtent) {
    pieces.push_back(piece);
    extent.Include(pieceExtent);
}

void SceneryBatch::Build() {
    // Static to reuse their memory from one build to the next, so two builds must not run at once.
    static std::vector<GpuVertex> vertices;
    static std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();
    for (const Piece& piece : pieces) Append(piece, vertices, indices);
    SortByFacing(vertices, indices);
    shape.emplace(vertices, indices);

    // The exact extent replaces the one gathered from the pieces.
    extent = {};
    for (const GpuVertex& vertex : vertices) extent.Include(vertex.Position);
}

void SceneryBatch::SortByFacing(std::span<const GpuVertex> vertices, std::vector<std::uint32_t>& indices) {
    constexpr float Aligned = 0.99999f;
    constexpr size_t Other = std::ranges::find(Facings, Zero) - Facings.begin();
    static std::array<std::vector<std::uint32_t>, Facings.size()> sorted;
    sides = {};
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].Position;
        const Vec3 normal =
            Normalized(Cross(vertices[indices[i + 1]].Position - a, vertices[indices[i + 2]].Position - a));
        const auto facing = std::ranges::find_if(Facings, [&](Vec3 axis) { return Dot(axis, normal) > Aligned; });
        const size_t side = facing != Facings.end() ? facing - Facings.begin() : Other;
        sorted[side].insert(sorted[side].end(), &indices[i], &indices[i] + 3);
        sides[side].IndexCount += 3;
        // The plane farthest back along the axis. With triangles facing up at heights 2 and 5 it
        // is 2: from height 1 neither shows, from 3 the lower one does.
        sides[side].Rearmost = std::min(sides[side].Rearmost, Dot(Facings[side], a));
    }
    indices.clear();
    for (std::vector<std::uint32_t>& side : sorted) {
        indices.insert(indices.end(), side.begin(), side.end());
        side.clear();
    }
}

void SceneryBatch::Submit(DrawList& list) {
    if (!list.Sees(extent)) return;
    // Also builds again when the shape's context has gone.
    if (!shape || !*shape) Build();
    lastSeen = list.Seen().Serial;

    const Vec4 viewer = list.Seen().Viewer;
    const bool isGround = extent.Size().y < GroundHeight;
    MeshDraw draw{
        .Shape = &*shape, .Look = kind.Look.Get(), .Distance = list.DistanceTo(extent) + (isGround ? GroundDelay : 0)};
    for (size_t i = 0; i < sides.size(); ++i) {
        const Side& side = sides[i];
        // At or behind the rearmost plane, no triangle of the side can show its front.
        const bool facesAway = side.IndexCount > 0 && Facings[i] != Zero && !kind.Look->DoubleSided &&
                               Dot(Facings[i], Vec3(viewer)) <= side.Rearmost * viewer.w;
        if (facesAway) {
            if (draw.IndexCount > 0) list.Add(draw);
            // Ends the run and skips the side. With sides of 30, 12 and 60 indices and the second
            // facing away, the draws are 30 from index 0 and 60 from index 42.
            draw.FirstIndex += std::exchange(draw.IndexCount, 0) + side.IndexCount;
        } else {
            draw.IndexCount += side.IndexCount;
        }
    }
    if (draw.IndexCount > 0) list.Add(draw);
}

void SceneryBatch::ReleaseIfUnseen(std::int64_t serial) {
    if (serial - lastSeen > PicturesKeptUnseen) shape.reset();
}

}  // namespace Platform
