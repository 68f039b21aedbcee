#include "platform/render/Texture.h"

#include <bit>

#include "platform/render/Picture.h"
#include "platform/render/detail/Gl.h"
#include "platform/system/Window.h"

namespace Platform {

Texture::Texture(glm::ivec2 size, Format format)
    : size(size), format(format), pixels(size_t(size.x) * size.y * PixelSize()) {}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    Texture texture;
    texture.png = file.ReadBytes();
    const Picture picture = Picture::FromPng(texture.png);
    texture.size = picture.Size;
    // Now, while something is loading anyway, rather than in the frame that first shows it.
    if (const Window* window = Window::IfAny(); window && window->IsDrawing()) {
        glActiveTexture(GL_TEXTURE0);
        texture.Create(picture.Pixels.data());
    }
    return std::make_shared<Texture>(std::move(texture));
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> bytes) {
    const glm::ivec2 end = corner + extent;
    const size_t rowSize = size_t(extent.x) * PixelSize();
    if (pixels.empty() || std::min({corner.x, corner.y, extent.x, extent.y}) < 0 || end.x > size.x || end.y > size.y ||
        bytes.size() < rowSize * extent.y) {
        throw Error("those pixels do not fit the texture");
    }
    for (int y = 0; y < extent.y; ++y) {
        const size_t start = (size_t(corner.y + y) * size.x + corner.x) * PixelSize();
        std::copy_n(bytes.data() + y * rowSize, rowSize, pixels.data() + start);
    }
    firstChangedRow = endOfChangedRows > 0 ? std::min(firstChangedRow, corner.y) : corner.y;
    endOfChangedRows = std::max(endOfChangedRows, end.y);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (name) {
        glBindTexture(GL_TEXTURE_2D, *name);
    } else {
        Create(png.empty() ? static_cast<const void*>(pixels.data()) : Picture::FromPng(png).Pixels.data());
    }
    if (endOfChangedRows > 0) {
        Upload(firstChangedRow, endOfChangedRows, pixels.data() + size_t(firstChangedRow) * size.x * PixelSize());
        endOfChangedRows = 0;
    }
}

void Texture::Create(const void* rows) const {
    const bool fromFile = !png.empty();
    const int levels = fromFile ? std::bit_width(unsigned(std::max(size.x, size.y))) : 1;
    name = Gl::MakeTexture(GL_TEXTURE_2D);
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    if (format == Format::Alpha) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    Upload(0, size.y, rows);
    endOfChangedRows = 0;
    if (fromFile) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}

void Texture::Upload(int firstRow, int endRow, const void* rows) const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.x, endRow - firstRow, format == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, rows);
}

}  // namespace Platform
