#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Art {

using namespace Platform;

/// The material of everything that is coloured by its vertices alone.
inline constexpr const char* PlainMaterial = "Painted";

/// What a face looks like. A bare colour will do.
struct Paint {
    Color Tint;
    std::string Material;

    Paint(Color tint = White, std::string material = PlainMaterial) : Tint(tint), Material(std::move(material)) {}
};

/// The joints that carry a vertex, as indices into the model's skin. The weights add up to 1, or are all 0.
struct Binding {
    std::array<std::uint8_t, 4> Joints{};
    Vec4 Weights;

    static Binding To(int joint) { return {{static_cast<std::uint8_t>(joint)}, {1, 0, 0, 0}}; }

    /// Mixes two bindings, keeping the four joints that weigh most.
    static Binding Between(const Binding& from, const Binding& to, float t);
};

struct Vertex {
    Vec3 Position;
    Vec3 Normal;  ///< zero takes that of the face
    Color Tint;
    Vec2 Uv;  ///< from the picture's top left corner
    Binding Skin;
};

/// Loose triangles in game space, sorted by material; equal vertices are welded when the model is written.
/// Seen from its front, a face's corners run clockwise, so its normal is Cross(b - a, c - a).
class Mesh {
public:
    struct Surface {
        std::string Material;
        std::vector<Vertex> Corners;  ///< three for each triangle
    };

    std::vector<Surface> Surfaces;

    /// A triangle without area is dropped, so a shape may close in a point.
    void AddTriangle(Vertex a, Vertex b, Vertex c, const std::string& material = PlainMaterial);

    /// A convex face.
    void AddFace(std::span<const Vertex> corners, const std::string& material = PlainMaterial);

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }

    // Each of these gives a changed copy, so that they chain: Box(…).Turned(0, 45, 0).Moved({0, 2, 0}).
    [[nodiscard]] Mesh Transformed(const Mat4& matrix) const;
    [[nodiscard]] Mesh Placed(const Pose& pose) const { return Transformed(ToMatrix(pose)); }
    [[nodiscard]] Mesh Moved(Vec3 offset) const { return Placed({offset, NoRotation}); }
    [[nodiscard]] Mesh Turned(float pitch, float yaw, float roll) const {
        return Placed({Zero, FromEuler(pitch, yaw, roll)});
    }
    [[nodiscard]] Mesh Scaled(Vec3 scale) const { return Transformed(ToMatrix({}, scale)); }
    /// The image in the plane x = 0.
    [[nodiscard]] Mesh Mirrored() const { return Scaled({-1, 1, 1}); }
    [[nodiscard]] Mesh InsideOut() const;
    /// Rounds off every edge whose faces meet at less than this angle.
    [[nodiscard]] Mesh Smoothed(float creaseDegrees = 60) const;

    /// Calls `change(Vertex&)` on every corner: to bend, tint, darken, map or bind it.
    template <class Change>
    [[nodiscard]] Mesh Changed(Change change) const {
        Mesh changed = *this;
        for (Surface& surface : changed.Surfaces)
            for (Vertex& corner : surface.Corners) change(corner);
        return changed;
    }

    int TriangleCount() const;
    bool IsEmpty() const { return Surfaces.empty(); }
    Bounds Extent() const;

private:
    std::vector<Vertex>& CornersOf(const std::string& material);
};

/// Darker below 1 and lighter above.
constexpr Color Shaded(Color color, float brightness) {
    return {Clamp01(color.R * brightness), Clamp01(color.G * brightness), Clamp01(color.B * brightness), color.A};
}

}  // namespace Art
