/*
 * Copies accessors out of a loaded glTF file into vectors, matrices and indices. Elements checks
 * the whole range once, when it is constructed, so that Number can then read without checking
 * bounds. The read functions size their results only after that, so a false count cannot ask for
 * more elements than the buffer has bytes.
 */
#include "platform/content/detail/GltfAccessors.h"

#include <cstring>

namespace Platform::Gltf {
namespace {

/// An accessor whose every element is known to lie inside its buffer.
class Elements {
public:
    // Follows accessor, view and buffer by index, each through At. The object keeps references and
    // pointers into the file and must not outlive it.
    Elements(const tinygltf::Model& file, int index, int mostNumbers)
        : accessor(At(file.accessors, index, "accessor")) {
        if (accessor.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", index);
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer, "buffer").data;
        numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        Width = tinygltf::GetNumComponentsInType(accessor.type);
        if (numberSize <= 0 || Width <= 0 || Width > mostNumbers) throw Error("accessor {} has the wrong type", index);

        Count = accessor.count;
        // The last element needs only its own size, not a full stride. With 12 bytes an element, a
        // stride of 32 and a view of 92 bytes, (92 - 12) / 32 = 2 steps fit after the first, so 3
        // elements pass. Each subtraction relies on the comparison before it, and an empty
        // accessor is refused.
        const size_t size = static_cast<size_t>(numberSize) * Width;
        // A stride of zero means that the elements are tightly packed.
        stride = view.byteStride != 0 ? view.byteStride : size;
        // Compared by subtraction and division, which no number in the file can overflow.
        const bool fits = view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                          size <= view.byteLength && accessor.byteOffset <= view.byteLength - size && Count > 0 &&
                          Count - 1 <= (view.byteLength - size - accessor.byteOffset) / stride;
        if (!fits) throw Error("accessor {} reaches outside its buffer", index);
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    // The caller keeps element below Count and position below Width. A double holds every value of
    // these types exactly, 32-bit indices included.
    double Number(size_t element, int position) const {
        const unsigned char* bytes = first + element * stride + position * numberSize;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Whole<std::int8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Whole<std::uint8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Whole<std::int16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Whole<std::uint16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Whole<std::uint32_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                const float number = Read<float>(bytes);
                if (!std::isfinite(number)) throw Error("an accessor holds something that is not a number");
                return number;
            }
            default: throw Error("an accessor has an unknown type of number");
        }
    }

    size_t Count;
    int Width;  ///< numbers in an element

private:
    template <class T>
    static T Read(const unsigned char* bytes) {
        T value;
        // The bytes may not be aligned for T, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    template <class T>
    double Whole(const unsigned char* bytes) const {
        const double number = Read<T>(bytes);
        // Signed types reach one step further below zero than above: -128 / 127 is about -1.008,
        // which is raised to -1.
        return accessor.normalized ? std::max(number / std::numeric_limits<T>::max(), -1.0) : number;
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* first;
    size_t stride;
    int numberSize;
};

}  // namespace

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor, 4);
    // The fill gives a colour without alpha an alpha of 1.
    std::vector<Vec4> vectors(elements.Count, Vec4(0, 0, 0, 1));
    for (size_t i = 0; i < elements.Count; ++i)
        for (int k = 0; k < elements.Width; ++k) vectors[i][k] = static_cast<float>(elements.Number(i, k));
    return vectors;
}

std::vector<Mat4> ReadMatrices(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor, 16);
    // The limit of 16 alone would also let narrower elements through.
    if (elements.Width != 16) throw Error("accessor {} holds no matrices", accessor);
    std::vector<Mat4> matrices(elements.Count);
    for (size_t i = 0; i < elements.Count; ++i)
        for (int k = 0; k < elements.Width; ++k) matrices[i][k / 4][k % 4] = static_cast<float>(elements.Number(i, k));
    return matrices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor, 1);
    std::vector<std::uint32_t> indices(elements.Count);
    for (size_t i = 0; i < elements.Count; ++i) {
        const double index = elements.Number(i, 0);
        // Checked while still a double, because converting a value out of range would be
        // undefined.
        if (index < 0 || index > std::numeric_limits<std::uint32_t>::max())
            throw Error("accessor {} holds no indices", accessor);
        indices[i] = static_cast<std::uint32_t>(index);
    }
    return indices;
}

}  // namespace Platform::Gltf
