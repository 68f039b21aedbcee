/*
 * Packs pictures into one texture on shelves, rows of a fixed height that fill from left to right.
 * Find returns a known tile at once, or makes the picture, reserves a place and uploads it. When
 * there is no room nothing is stored, so the next Find for that key makes the picture again.
 */
#include "platform/render/flat/Atlas.h"

namespace Platform {

size_t Atlas::KeyHasher::operator()(const Key& key) const {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(key.data()), sizeof key});
}

const Atlas::Tile* Atlas::Find(const Key& key, FunctionRef<Coverage()> make) {
    if (const auto found = tiles.find(key); found != tiles.end()) return &found->second;

    const Coverage coverage = make();
    const glm::ivec2 size = coverage.Size + 2;
    const std::optional<glm::ivec2> corner = Reserve(size);
    if (!corner) return nullptr;

    // Starts as zeros, so the margin of one pixel stays clear and overwrites what a tile from
    // before Clear left there.
    std::vector<std::uint8_t> framed(size_t(size.x) * size.y);
    for (int y = 0; y < coverage.Size.y; ++y) {
        std::copy_n(coverage.Pixels.data() + size_t(y) * coverage.Size.x, coverage.Size.x,
                    &framed[size_t(y + 1) * size.x + 1]);
    }
    texture.Update(*corner, size, framed);
    const Vec2 whole = texture.Size();
    return &(tiles[key] = {{coverage.Offset - 1, size}, {Vec2(*corner) / whole, Vec2(size) / whole}});
}

void Atlas::Clear() {
    shelves.clear();
    tiles.clear();
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Pictures of nearly the same height share a shelf.
    constexpr int HeightStep = 8;
    // Rounds up to a multiple of 8, so 17 gives 24.
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    const glm::ivec2 room = texture.Size();
    for (Shelf& shelf : shelves) {
        if (shelf.Height != height || shelf.Used + size.x > room.x) continue;
        return glm::ivec2(std::exchange(shelf.Used, shelf.Used + size.x), shelf.Top);
    }
    const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
    if (top + height > room.y || size.x > room.x) return {};
    shelves.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

}  // namespace Platform
