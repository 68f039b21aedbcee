#pragma once

#include <unordered_map>

#include "foundation/serialization/AnyValue.h"

namespace Game {

/// Turns one value into a document. Each object that is pointed to gets a text of its own, with holes for its
/// pointers, and the texts are nested at the end: so a chain of pointers may be as long as it likes.
class KorvaWriter {
public:
    std::string WriteRoot(const StoredType& type, const void* value);

    // For the codecs.

    template <class T>
    void Write(const T& value) {
        StoredTypeOf<T>().Write(*this, &value);
    }

    template <class T>
    void WriteMember(std::string_view key, const T& value) {
        BeginMember(key);
        Write(value);
    }

    /// With its "$type", and inside "$content" unless it is an object in braces.
    void WriteTyped(const StoredType& type, const void* value);

    template <class T>
    void WritePointer(const T* pointer) {
        if (!pointer) return Append("null");
        if constexpr (std::is_base_of_v<Record, T>) {
            if (typeid(*pointer) != typeid(T)) return LeaveHole(StoredType::Of(*pointer), InstanceOf(*pointer), true);
        }
        LeaveHole(StoredTypeOf<T>(), pointer, false);
    }

    void Append(std::string_view json) { current.Text += json; }
    void BeginElement();
    void BeginMember(std::string_view key);
    std::string& Text() { return current.Text; }

private:
    struct Hole {
        size_t Offset;
        size_t Object;
        bool NeedsType;  ///< the pointer's own type does not tell it
    };

    struct Fragment {
        std::string Text;
        std::vector<Hole> Holes;
    };

    struct SharedObject {
        const StoredType* Type;
        const void* Address;
        Fragment Written;
        int References = 0;
        int Id = -1;  ///< given where it is first met
    };

    void LeaveHole(const StoredType& type, const void* address, bool needsType);
    std::string Nest(const Fragment& root);

    Fragment current;
    std::vector<SharedObject> objects;
    std::unordered_map<const void*, size_t> objectAt;
};

}  // namespace Game
