#include "platform/render/Texture.h"

#include <algorithm>
#include <bit>

#include "platform/render/Picture.h"
#include "platform/render/detail/Gl.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

GLenum PixelFormat(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

bool IsOpaque(const Picture::Pixel* pixels, size_t count) {
    return std::all_of(pixels, pixels + count, [](Picture::Pixel pixel) { return pixel.a == 255; });
}

// 5, 6 and 5 bits, rounded to the nearest.
std::vector<std::uint16_t> Packed565(const Picture::Pixel* pixels, size_t count) {
    std::vector<std::uint16_t> packed(count);
    const auto bits = [](std::uint8_t value, unsigned most) { return unsigned(value * most + 127) / 255; };
    for (size_t i = 0; i < count; ++i) {
        const Picture::Pixel pixel = pixels[i];
        packed[i] = std::uint16_t(bits(pixel.r, 31) << 11 | bits(pixel.g, 63) << 5 | bits(pixel.b, 31));
    }
    return packed;
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format)
    : size(size), format(format), pixels(size_t(size.x) * size.y * PixelSize()) {}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    Texture texture;
    texture.fromFile = true;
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
    if (fromFile || std::min({corner.x, corner.y, extent.x, extent.y}) < 0 || end.x > size.x || end.y > size.y ||
        bytes.size() < rowSize * extent.y) {
        throw Error("those pixels do not fit the texture");
    }
    if (name) return UploadNow(corner, extent, bytes.data());
    for (int y = 0; y < extent.y; ++y) {
        const size_t start = (size_t(corner.y + y) * size.x + corner.x) * PixelSize();
        std::copy_n(bytes.data() + y * rowSize, rowSize, pixels.data() + start);
    }
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (name) {
        glBindTexture(GL_TEXTURE_2D, *name);
    } else {
        Create(fromFile ? Picture::FromPng(png).Pixels.data() : static_cast<const void*>(pixels.data()));
    }
}

void Texture::Create(const void* rows) const {
    const int levels = fromFile ? std::bit_width(unsigned(std::max(size.x, size.y))) : 1;
    name = Gl::MakeTexture(GL_TEXTURE_2D);
    // An opaque picture from a file is kept at 16 bits a texel, and its reduced copies with it: half the memory, and
    // flat colours and soft shading lose nothing that shows at 5, 6 and 5 bits once lit and fogged.
    const size_t count = size_t(size.x) * size.y;
    const auto* texels = static_cast<const Picture::Pixel*>(rows);
    if (fromFile && format == Format::Rgba && IsOpaque(texels, count)) {
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGB565, size.x, size.y);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        Packed565(texels, count).data());
        return Finish();
    }
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    if (format == Format::Alpha) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, PixelFormat(format), GL_UNSIGNED_BYTE, rows);
    Finish();
}

void Texture::Finish() const {
    if (fromFile) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    // A copy kept here as well would double what the atlas of the interface costs.
    std::string().swap(png);
    std::vector<std::uint8_t>().swap(pixels);
}

// The caller may be in the middle of drawing with another texture.
void Texture::UploadNow(glm::ivec2 corner, glm::ivec2 extent, const void* rows) const {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, *name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, PixelFormat(format), GL_UNSIGNED_BYTE,
                    rows);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

}  // namespace Platform
