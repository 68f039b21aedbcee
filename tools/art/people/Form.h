#pragma once

#include <functional>

#include "art/people/Skeleton.h"

namespace Art {

enum class Detail { Full, Light };

/// For Mesh::Smoothed: every edge is rounded.
inline constexpr float NoCrease = 180;

/// A slice through a trunk, a limb or a head, in metres.
struct Section {
    float Y;
    float Side, Front, Back;  ///< how far it reaches from its middle
    float X = 0, Z = 0;       ///< its middle
    bool Essential = false;   ///< kept at the light level of detail
};

/// Slices from the bottom up.
struct Profile {
    std::vector<Section> Sections;
    float Squareness = 0;  ///< 0 is an ellipse, and 1 a box

    /// The point at that height and bearing (degrees: 0 is the front, 90 the right), `puff` metres off the skin.
    Vec3 At(float y, float bearing, float puff = 0) const;
    Profile Widened(float factor) const;
    std::vector<float> Heights(Detail detail) const;
};

/// Where a band of cloth ends. A peak raises its front by that many metres, and a negative one makes a V.
struct Hem {
    float Y, Peak;

    Hem(float y, float peak = 0) : Y(y), Peak(peak) {}
};

/// A stretch of one colour around a trunk or a limb.
struct Band {
    Hem Bottom, Top;
    Color Tint;
    Vec2 Puff;        ///< m off the skin, at the bottom and at the top
    float Folds = 0;  ///< 0 for smooth, 1 for crumpled
};

/// A trunk or a limb, ready to be dressed.
struct Form {
    std::vector<float> Heights;
    std::vector<float> Bearings;
    /// The bound point at a height, a bearing and a puff. Its tint darkens the cloth there.
    std::function<Vertex(float, float, float)> At;
    bool Tucked = false;  ///< whether the cloth is closed in to the skin at the bottom, where another form begins

    /// The surface with bare skin wherever no band lies. Later bands cover earlier ones.
    Mesh Dressed(Color skin, const std::vector<Band>& bands, Detail detail) const;
};

std::vector<float> EvenBearings(int count, float first = 0);

/// Which bone carries which height, from the bottom up; between two heights the bones share the load.
Binding BindingAt(float y, std::initializer_list<std::pair<float, int>> carriers);

}  // namespace Art
