#pragma once

#include "platform/render/Texture.h"
#include "platform/render/flat/Font.h"

namespace Platform {

/// Many small coverage pictures in one texture, each made when it is first asked for.
class Atlas {
public:
    /// Whatever tells one picture from another.
    using Key = std::array<int, 8>;

    struct Tile {
        Rect Box;          ///< pixels from the pen, with a clear one all round
        Rect Coordinates;  ///< of that box in the texture
    };

    explicit Atlas(int side) : texture({side, side}, Texture::Format::Alpha) {}

    /// Null when there is no room left.
    const Tile* Find(const Key& key, FunctionRef<Coverage()> make);
    /// Tiles found before this are no good after it.
    void Clear();

    const Texture& Picture() const { return texture; }

private:
    struct Shelf {
        int Top, Height, Used;
    };
    struct KeyHasher {
        size_t operator()(const Key& key) const;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Tile, KeyHasher> tiles;
};

}  // namespace Platform
