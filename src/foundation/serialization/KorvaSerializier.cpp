/*
 * Joins the parser, the reader and the writer into single calls. Each call uses a fresh reader or
 * writer, and the document is a local because the reader only refers to it.
 */
#include "foundation/serialization/KorvaSerializier.h"

namespace Game {

std::string KorvaSerializier::JSONSerialize(const AnyValue& value) {
    return value ? KorvaWriter().WriteRoot(value.Type(), value.Address()) : "null";
}

AnyValue KorvaSerializier::JSONDeserialize(std::string_view json) {
    const JsonDocument document(json);
    const std::shared_ptr<void> owner = KorvaReader(document).ReadRoot(StoredTypeOf<AnyValue>());
    const AnyValue& root = *static_cast<AnyValue*>(owner.get());
    // Shares ownership with the reader's result, so the objects behind the value's pointers stay
    // alive with it.
    return root ? AnyValue(root.Type(), {owner, const_cast<void*>(root.Address())}) : AnyValue();
}

std::shared_ptr<void> KorvaSerializier::Deserialize(std::string_view json, const StoredType& type) {
    const JsonDocument document(json);
    try {
        return KorvaReader(document).ReadRoot(type);
    } catch (const Error& error) {
        Log::Warning("KorvaSerializier: {}", error.what());
        return nullptr;
    }
}

}  // namespace Game
