#pragma once

#include "platform/render/flat/Atlas.h"

namespace Platform {

/// A rounded rectangle, its outline or its shadow. All lengths are pixels.
struct RoundedShape {
    enum class Part { Face, Outline, Shadow };

    Part Which = Part::Face;
    glm::ivec2 Size{0};
    float Radius = 0;
    float Width = 0;       ///< of an outline, inside the edge; of a shadow's blur, to each side of it
    glm::ivec2 Offset{0};  ///< of a shadow, which leaves out what the face covers

    /// How far in from an edge the straight middle begins.
    int CornerLength() const;
    /// How far it reaches beyond the rectangle.
    int Reach() const;
    /// How far in from a straight side an outline or a shadow shows.
    int Depth() const;

    Atlas::Key Key() const;
    Coverage Rasterize() const;
};

}  // namespace Platform
