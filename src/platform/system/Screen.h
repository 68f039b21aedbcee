#pragma once

#include "platform/core/Vector.h"

namespace Platform {

/// The picture's size in pixels, whether or not there is a window. It changes only between frames.
class Screen {
public:
    static int Width() { return size.x; }
    static int Height() { return size.y; }
    static Vec2 Size() { return size; }
    static float Aspect() { return Size().x / Size().y; }

    /// Dots per inch; 0 when it is not known.
    static float Density() { return density; }

    /// For the window, and for tests that have none.
    static void Resize(int width, int height) { size = glm::max(glm::ivec2(width, height), 1); }
    static void SetDensity(float dotsPerInch) { density = dotsPerInch; }

private:
    static inline glm::ivec2 size{1280, 720};
    static inline float density = 0;
};

}  // namespace Platform
