#pragma once

#include <unordered_map>

#include "foundation/serialization/AnyValue.h"

namespace Game {

/// Turns one document into values. What a value holds in itself is read by recursion, to a limited depth. What it
/// points to is only made, and read later from a list, so a chain of pointers may be as long as it likes.
class KorvaReader {
public:
    /// The document must outlive the reader.
    explicit KorvaReader(const JsonDocument& document);

    /// The whole document. The result also keeps alive every object that it points to.
    std::shared_ptr<void> ReadRoot(const StoredType& type);

    // For the codecs. Each raises an error when the node is not what is asked for.

    /// Follows "$ref" and opens "$content".
    void Read(const JsonNode& node, const StoredType& type, void* value);
    template <class T>
    void Read(const JsonNode& node, T& value) {
        Read(node, StoredTypeOf<T>(), &value);
    }

    AnyValue ReadAny(const JsonNode& node);

    /// The one object that a node stands for, however often it is referred to.
    template <class T>
    T* ReadPointer(const JsonNode& node) {
        if (node.Is == JsonDocument::Kind::Null) return nullptr;
        const SharedObject object = Share(node, StoredTypeOf<T>());
        if (object.Type == &StoredTypeOf<T>()) return static_cast<T*>(object.Address);
        if constexpr (std::is_base_of_v<Record, T>) {
            if (T* derived = dynamic_cast<T*>(object.Type->AsRecord(object.Address))) return derived;
        }
        Reject(node, TypeName<T>());
    }

    static std::int64_t Integer(const JsonNode& node);
    static double Real(const JsonNode& node);
    static float Float(const JsonNode& node);
    static void Expect(const JsonNode& node, JsonDocument::Kind kind);
    /// The serializer's own keys, which are no member of a value.
    static bool IsReserved(std::string_view key);
    [[noreturn]] static void Reject(const JsonNode& node, std::string_view wanted);

private:
    struct SharedObject {
        const JsonNode* Definition;
        const StoredType* Type;
        void* Address;
    };

    const JsonNode& Resolve(const JsonNode& node) const;
    SharedObject Share(const JsonNode& node, const StoredType& declared);
    void* Own(const StoredType& type, const JsonNode& node);

    const JsonDocument& document;
    std::unordered_map<std::string_view, const JsonNode*> definitions;  ///< by "$id"
    std::unordered_map<const JsonNode*, SharedObject> shared;
    std::vector<SharedObject> unread;
    std::shared_ptr<std::vector<std::shared_ptr<void>>> owned;
    int depth = 0;
    std::int64_t budget;  ///< nodes that may still be read
};

}  // namespace Game
