#pragma once

#include <span>

#include "platform/content/Content.h"
#include "platform/render/GpuName.h"

namespace Platform {

/// A picture to draw with: sRGB with straight alpha, and (0, 0) at its top left corner. It reaches the GPU only once
/// something is drawn, so it can be made and changed without one. Once there, it is kept nowhere else.
class Texture {
public:
    static constexpr std::array Endings{".png"};

    enum class Format {
        Rgba,
        Alpha,  ///< one byte a pixel, which shaders read as white with that alpha
    };

    /// Clear, to be filled by Update. Unlike one from a file, it has no reduced copies for the distance.
    explicit Texture(glm::ivec2 size, Format format = Format::Rgba);

    static std::shared_ptr<Texture> Load(const AssetFile& file);

    glm::ivec2 Size() const { return size; }

    /// Replaces a rectangle of a texture made in code, with tightly packed rows from the top.
    void Update(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> bytes);

    /// For the drawing code. It is filtered, and clamped at its edges.
    void Bind(int unit = 0) const;

private:
    Texture() = default;

    int PixelSize() const { return format == Format::Rgba ? 4 : 1; }
    void Create(const void* rows) const;
    void Finish() const;  ///< reduced copies, filtering, and letting go of the copy kept until now
    void UploadNow(glm::ivec2 corner, glm::ivec2 extent, const void* rows) const;

    glm::ivec2 size;
    Format format = Format::Rgba;
    bool fromFile = false;
    // Until it is on the GPU.
    mutable std::string png;                   ///< of one from a file, which is far smaller so
    mutable std::vector<std::uint8_t> pixels;  ///< of one made in code
    mutable GpuName name;
};

}  // namespace Platform
