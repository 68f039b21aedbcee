#pragma once

#include <tiny_gltf.h>

#include "platform/core/Error.h"
#include "platform/core/Vector.h"

// Reads the numbers out of a glTF file, trusting none of its indices, offsets or counts.
namespace Platform::Gltf {

/// The element that an index in the file names.
template <class List>
auto& At(List& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", what, index);
    return list[index];
}

/// Elements of 1 to 4 numbers, with (0, 0, 0, 1) where they are shorter than four.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<Mat4> ReadMatrices(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

/// glTF is right-handed and the game is not: everything is mirrored in x on its way in.
inline Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

}  // namespace Platform::Gltf
