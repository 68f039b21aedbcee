/*
 * Decodes PNG bytes into pixels, encodes them again, and shrinks or pastes pictures. The decoder,
 * the encoder and Paste all rely on the rows lying end to end with no padding, so one index of y *
 * width + x finds a pixel and a run of them can be copied at once.
 */
#include "platform/render/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace Platform {
namespace {

// Must equal the byte size of a Pixel, because the pixel array is handed to the library as raw
// bytes.
constexpr int Channels = 4;

}  // namespace

Picture Picture::FromPng(std::string_view bytes) {
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, Channels),
        stbi_image_free);
    if (!decoded) throw Error("the picture is damaged");
    Picture picture(size);
    std::copy_n(decoded.get(), picture.Pixels.size() * Channels, reinterpret_cast<stbi_uc*>(picture.Pixels.data()));
    return picture;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, Size.x, Size.y, Channels, Pixels.data(), Size.x * Channels))
        throw Error("{} could not be encoded", file.string());
    // Encoding finishes in memory first, so a failure there leaves an existing file untouched.
    WriteFile(file, png);
}

Picture Picture::Reduced(int factor) const {
    // Whole division drops leftover columns and rows: 101 pixels at factor 2 become 50. The factor
    // must not be 0.
    Picture reduced(Size / factor);
    for (int y = 0; y < reduced.Size.y; ++y) {
        for (int x = 0; x < reduced.Size.x; ++x) {
            glm::ivec4 sum;
            // One counter walks the block row by row: at factor 2, i = 0 to 3 reads offsets (0,0),
            // (1,0), (0,1) and (1,1).
            for (int i = 0; i < factor * factor; ++i)
                sum += glm::ivec4(At(x * factor + i % factor, y * factor + i / factor));
            reduced.At(x, y) = sum / (factor * factor);
        }
    }
    return reduced;
}

void Picture::Paste(const Picture& other, glm::ivec2 corner) {
    for (int y = 0; y < other.Size.y; ++y)
        std::copy_n(&other.Pixels[size_t(y) * other.Size.x], other.Size.x, &At(corner.x, corner.y + y));
}

}  // namespace Platform
