/*
 * Builds triangle lists grouped by material and derives changed copies of them. Triangles come in
 * through one gate that drops those without area and fills in missing normals, and the later steps
 * count on that. Operations that turn space over also swap two corners of each triangle, so that
 * winding and normals keep agreeing.
 */
#include "art/kit/Mesh.h"

#include <map>

namespace Art {
namespace {

constexpr float SmallestDoubleArea = 1e-9f;  ///< m²
constexpr float SamePlace = 1e-4f;           ///< m

std::array<int, 3> CellOf(Vec3 position) {
    const Vec3 cell = position / SamePlace;
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
}

// Zero stands for a face too small to have a direction; AddTriangle tests for it.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 across = Cross(b - a, c - a);
    const float doubleArea = Length(across);
    return doubleArea > SmallestDoubleArea ? across / doubleArea : Zero;
}

void ReverseWinding(Mesh& mesh) {
    for (Mesh::Surface& surface : mesh.Surfaces)
        for (size_t i = 0; i < surface.Corners.size(); i += 3)
            std::swap(surface.Corners[i + 1], surface.Corners[i + 2]);
}

}  // namespace

Binding Binding::Between(const Binding& from, const Binding& to, float t) {
    // Adds up the shares of a joint that both sides use, so it takes one slot. Joint 2 and joint 5
    // at full weight with t = 0.25 give 0.75 and 0.25.
    std::map<std::uint8_t, float> byJoint;
    for (int i = 0; i < 4; ++i) {
        byJoint[from.Joints[i]] += from.Weights[i] * (1 - Clamp01(t));
        byJoint[to.Joints[i]] += to.Weights[i] * Clamp01(t);
    }
    std::vector<std::pair<std::uint8_t, float>> shares(byJoint.begin(), byJoint.end());
    std::ranges::stable_sort(shares, std::greater(), [](const auto& share) { return share.second; });

    Binding mixed;
    for (int i = 0; i < std::min<int>(4, shares.size()) && shares[i].second > 0; ++i)
        std::tie(mixed.Joints[i], mixed.Weights[i]) = shares[i];
    // Makes up for joints beyond the fourth and for an unbound side. Two unbound sides stay all 0.
    if (const float sum = Dot(mixed.Weights, Vec4(1)); sum > 0) mixed.Weights /= sum;
    return mixed;
}

// The reference holds only until another surface is added, which may move the list.
std::vector<Vertex>& Mesh::CornersOf(const std::string& material) {
    const auto found = std::ranges::find(Surfaces, material, &Surface::Material);
    return found != Surfaces.end() ? found->Corners : Surfaces.emplace_back(Surface{material}).Corners;
}

void Mesh::AddTriangle(Vertex a, Vertex b, Vertex c, const std::string& material) {
    const Vec3 normal = FaceNormal(a.Position, b.Position, c.Position);
    // Leaves before CornersOf can create a surface, so a dropped triangle never leaves an empty
    // one behind.
    if (normal == Zero) return;
    std::vector<Vertex>& corners = CornersOf(material);
    for (Vertex* corner : {&a, &b, &c}) {
        if (corner->Normal == Zero) corner->Normal = normal;
        corners.push_back(*corner);
    }
}

void Mesh::AddFace(std::span<const Vertex> corners, const std::string& material) {
    // A fan around the first corner: five corners give three triangles, fewer than three give
    // none.
    for (size_t i = 2; i < corners.size(); ++i) AddTriangle(corners[0], corners[i - 1], corners[i], material);
}

Mesh& Mesh::operator+=(const Mesh& other) {
    for (const Surface& surface : other.Surfaces) {
        std::vector<Vertex>& corners = CornersOf(surface.Material);
        corners.insert(corners.end(), surface.Corners.begin(), surface.Corners.end());
    }
    return *this;
}

Mesh Mesh::Transformed(const Mat4& matrix) const {
    // Keeps normals upright on stretched faces, where the matrix itself would tilt them. No axis
    // may be scaled to 0, as there would be no inverse.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
    Mesh changed = Changed([&](Vertex& corner) {
        corner.Position = Vec3(matrix * Vec4(corner.Position, 1));
        corner.Normal = glm::normalize(normalMatrix * corner.Normal);
    });
    if (glm::determinant(Mat3(matrix)) < 0) ReverseWinding(changed);
    return changed;
}

Mesh Mesh::InsideOut() const {
    Mesh changed = Changed([](Vertex& corner) { corner.Normal = -corner.Normal; });
    ReverseWinding(changed);
    return changed;
}

Mesh Mesh::Smoothed(float creaseDegrees) const {
    struct Touch {
        Vertex* Corner;
        Vec3 FaceNormal;
        float Weight;  ///< the corner's angle, so that the way a quad was split does not show
    };
    Mesh smooth = *this;
    // The pointers stay good because no corner is added or removed from here on.
    std::map<std::array<int, 3>, std::vector<Touch>> byPlace;
    for (Surface& surface : smooth.Surfaces) {
        for (size_t i = 0; i < surface.Corners.size(); ++i) {
            const size_t first = i - i % 3;
            const Vec3 here = surface.Corners[i].Position;
            const Vec3 next = surface.Corners[first + (i + 1) % 3].Position;
            const Vec3 last = surface.Corners[first + (i + 2) % 3].Position;
            byPlace[CellOf(here)].push_back(
                {&surface.Corners[i], FaceNormal(here, next, last), Angle(next - here, last - here)});
        }
    }
    // At 60 degrees this is 0.5, so the sides of a box, whose normals have a dot product of 0,
    // stay sharp.
    const float leastAgreement = std::cos(Radians(creaseDegrees));
    for (const auto& [place, touches] : byPlace) {
        for (const Touch& touch : touches) {
            Vec3 sum;
            for (const Touch& other : touches)
                if (Dot(touch.FaceNormal, other.FaceNormal) >= leastAgreement) sum += other.FaceNormal * other.Weight;
            // The sums use face normals, not corner normals, so the order of writing does not
            // matter. A corner without a sum keeps its normal.
            if (Normalized(sum) != Zero) touch.Corner->Normal = Normalized(sum);
        }
    }
    return smooth;
}

int Mesh::TriangleCount() const {
    int count = 0;
    for (const Surface& surface : Surfaces) count += surface.Corners.size() / 3;
    return count;
}

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Surface& surface : Surfaces)
        for (const Vertex& corner : surface.Corners) bounds.Include(corner.Position);
    return bounds;
}

}  // namespace Art
