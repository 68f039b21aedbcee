#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "platform/core/Math.h"

// The pieces that colliders are made of. They are measured in closed form, because the library's iterative methods
// are centimetres off on pieces as large as a street.
namespace Platform::Dynamics {

/// A flat, convex outline; or just a line or a point.
struct Polygon {
    std::array<Vec3, 8> Corners;
    int Count = 0;
    Vec3 Normal;  ///< zero when it is no face

    std::span<const Vec3> Points() const { return {Corners.data(), static_cast<size_t>(Count)}; }
    /// Whether a point lies over or under this face.
    bool Covers(Vec3 point) const;
    /// Cuts off all that lies neither over nor under a face.
    void ClipTo(const Polygon& face);
};

struct Segment {
    Vec3 From, To;

    Vec3 Closest(Vec3 point) const;
};

/// The nearest points on the first and on the second.
std::pair<Vec3, Vec3> ClosestPoints(const Segment& first, const Segment& second);

/// A capsule or a sphere: all that is within a radius of its core.
struct Rod {
    Segment Core;
    float Radius = 0;

    static Rod Ball(Vec3 center, float radius) { return {{center, center}, radius}; }

    Vec3 Middle() const { return (Core.From + Core.To) / 2.f; }
    /// The end of the core that lies farthest in a direction.
    Vec3 Support(Vec3 direction) const { return Dot(Core.To - Core.From, direction) > 0 ? Core.To : Core.From; }
    Polygon Facing(Vec3 direction) const;
};

struct Box {
    /// Keeps the faces of a box that has shrunk to nothing apart.
    static constexpr float LeastHalf = 0.0005f;

    Vec3 Center;
    Mat3 Frame;
    Vec3 Half;

    static Box Around(Vec3 center, Vec3 half, Quat rotation = NoRotation);

    Vec3 Middle() const { return Center; }
    Vec3 Support(Vec3 direction) const { return Center + Frame * (Half * Signs(direction)); }
    Polygon Facing(Vec3 direction) const;
    Vec3 Closest(Vec3 point) const { return Center + Frame * glm::clamp((point - Center) * Frame, -Half, Half); }
    std::array<Vec3, 6> Normals() const { return {Frame[0], Frame[1], Frame[2], -Frame[0], -Frame[1], -Frame[2]}; }
    std::array<Vec3, 3> EdgeDirections() const { return {Frame[0], Frame[1], Frame[2]}; }
    std::array<Segment, 12> Edges() const;
    bool IsPiercedBy(const Segment& segment) const;

private:
    Vec3 Signs(Vec3 direction) const {
        const Vec3 local = direction * Frame;
        return {Sign(local.x), Sign(local.y), Sign(local.z)};
    }
};

/// Solid behind its front.
struct Triangle {
    std::array<Vec3, 3> Corners;
    Vec3 Normal;

    Vec3 Middle() const { return (Corners[0] + Corners[1] + Corners[2]) / 3.f; }
    Vec3 Support(Vec3 direction) const;
    Polygon Facing(Vec3) const { return {{Corners[0], Corners[1], Corners[2]}, 3, Normal}; }
    /// The nearest point of its face; a corner, if the point does not lie over it.
    Vec3 Closest(Vec3 point) const;
    std::array<Vec3, 1> Normals() const { return {Normal}; }
    std::array<Vec3, 3> EdgeDirections() const;
    std::array<Segment, 3> Edges() const;
    bool IsPiercedBy(const Segment& segment) const;

    float HeightOf(Vec3 point) const { return Dot(point - Corners[0], Normal); }
    Triangle Flipped() const { return {{Corners[0], Corners[2], Corners[1]}, -Normal}; }
};

using Convex = std::variant<Rod, Box, Triangle>;

Convex operator*(const Pose& pose, const Convex& piece);
Convex Shifted(const Convex& piece, Vec3 offset);
Bounds BoundsOf(const Convex& piece);
Vec3 MiddleOf(const Convex& piece);
/// The face, edge or point that a piece turns in a direction.
Polygon Facing(const Convex& piece, Vec3 direction);
/// The least distance from its middle to its surface.
float InnerRadius(const Convex& piece);

inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.Min - margin, bounds.Max + margin};
}

/// The stretch of a ray that lies within a box along the axes; it starts behind the origin if that is inside.
struct Passage {
    float Enter = -Infinity;
    float Leave = Infinity;
    int Axis = 0;  ///< of the face through which it enters

    Passage(const Bounds& bounds, Vec3 origin, Vec3 direction) {
        for (int i = 0; i < 3; ++i) {
            if (direction[i] == 0) {
                if (origin[i] < bounds.Min[i] || origin[i] > bounds.Max[i]) Leave = -Infinity;
                continue;
            }
            const float low = (bounds.Min[i] - origin[i]) / direction[i];
            const float high = (bounds.Max[i] - origin[i]) / direction[i];
            if (std::min(low, high) > Enter) Enter = std::min(low, high), Axis = i;
            Leave = std::min(Leave, std::max(low, high));
        }
    }

    bool IsWithin(float length) const { return std::max(Enter, 0.f) <= std::min(Leave, length); }
};

}  // namespace Platform::Dynamics
