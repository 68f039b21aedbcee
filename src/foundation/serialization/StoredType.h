#pragma once

#include <typeindex>

#include "foundation/serialization/JsonDocument.h"

namespace Game {

class KorvaReader;
class KorvaWriter;

/// What the serializer can do with a value whose type is known only at run time.
struct StoredType {
    const std::type_info* Id;
    std::shared_ptr<void> (*Make)();             ///< gives none for an abstract class
    std::shared_ptr<void> (*Copy)(const void*);  ///< likewise
    void (*Write)(KorvaWriter&, const void*);
    void (*Read)(KorvaReader&, const JsonNode&, void*);
    Data (*AsPlain)(const void*);  ///< a flag, a number or a text; null for anything else
    Record* (*AsRecord)(void*);    ///< null unless it is one

    /// Its "$type". Raises an error when it is not registered.
    const std::string& Name() const;

    static void Register(const StoredType& type, std::string_view name);
    // Each raises an error when no such type is registered.
    static const StoredType& Named(std::string_view name);
    static const StoredType& Of(const Record& record);
};

template <class T>
const StoredType& StoredTypeOf();

}  // namespace Game
