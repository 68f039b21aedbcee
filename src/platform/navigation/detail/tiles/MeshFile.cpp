/*
 * Turns a navigation mesh into bytes and back: a signature, a checksum, then the body that the
 * checksum covers. Transfer walks the fields once for both directions, with Writer appending and
 * Reader taking from the front, so the two cannot disagree about the order. Numbers are copied as
 * they lie in memory, in the byte order of the machine.
 */
#include "platform/navigation/detail/tiles/MeshFile.h"

#include <cstring>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Hash.h"

namespace Platform {
namespace {

// Read refuses anything that starts differently, so a change of layout is only noticed if this
// text changes with it.
constexpr std::string_view Signature = "navmesh 1\n";

struct Writer {
    std::string Bytes;

    template <class Plain>
    void Number(const Plain& value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class Container>
    void Count(const Container& container) {
        Number(static_cast<std::uint32_t>(container.size()));
    }
    void Text(const std::string& text) {
        Count(text);
        Bytes += text;
    }
};

struct Reader {
    std::string_view Left;

    std::string_view Take(size_t size) {
        if (size > Left.size()) throw Error("the navigation mesh is cut short");
        // With "abcde" left and a size of 2, this returns "ab" and leaves "cde".
        return std::exchange(Left, Left.substr(size)).substr(0, size);
    }
    template <class Plain>
    void Number(Plain& value) {
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }
    template <class Container>
    void Count(Container& container) {
        std::uint32_t count = 0;
        Number(count);
        // Makes the elements that the loops in Transfer then fill; the Writer's Count only notes
        // how many there are.
        container.resize(count);
    }
    void Text(std::string& text) {
        std::uint32_t size = 0;
        Number(size);
        text = Take(size);
    }
};

/// The layout, for writing and reading alike.
void Transfer(auto& stream, auto& file) {
    stream.Number(file.Walker);
    stream.Count(file.Areas);
    for (auto& name : file.Areas) stream.Text(name);
    stream.Count(file.Tiles);
    for (auto& tile : file.Tiles) {
        for (auto* place : {&tile.X, &tile.Z, &tile.Storey}) stream.Number(*place);
        for (auto* height : {&tile.Bottom, &tile.Top}) stream.Number(*height);
        for (auto* bytes : {&tile.Cells, &tile.Polygons}) stream.Text(*bytes);
    }
}

}  // namespace

std::string MeshFile::Write() const {
    // The body is written first because its checksum stands before it.
    Writer body, file{std::string(Signature)};
    Transfer(body, *this);
    file.Number(HashText(body.Bytes));
    return file.Bytes + body.Bytes;
}

MeshFile MeshFile::Read(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) throw Error("this is no navigation mesh of this version");
    Reader reader{bytes.substr(Signature.size())};
    // Detour follows the indices in a tile unchecked.
    std::uint64_t checksum = 0;
    reader.Number(checksum);
    if (checksum != HashText(reader.Left)) throw Error("the navigation mesh is damaged");
    MeshFile file;
    Transfer(reader, file);
    return file;
}

}  // namespace Platform
