#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace Platform {

/// Pixels in memory: sRGB with straight alpha, in rows from the top.
struct Picture {
    using Pixel = glm::u8vec4;

    glm::ivec2 Size;
    std::vector<Pixel> Pixels;

    Picture() = default;
    explicit Picture(glm::ivec2 size, Pixel fill = {}) : Size(size), Pixels(size_t(size.x) * size.y, fill) {}

    /// Raises an error when the bytes are no whole PNG file.
    static Picture FromPng(std::string_view bytes);
    void WritePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[size_t(y) * Size.x + x]; }
    Pixel At(int x, int y) const { return Pixels[size_t(y) * Size.x + x]; }

    /// Smaller by a whole factor, each pixel the mean of those that it stands for.
    Picture Reduced(int factor) const;
    /// Copies another picture in, with its top left corner at `corner`. It must fit.
    void Paste(const Picture& other, glm::ivec2 corner);
};

}  // namespace Platform
