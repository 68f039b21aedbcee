/*
 * Keeps the table that links "$type" names to types. The reader looks up by name, the writer by
 * type, and both fail with an error on an entry that is absent. The table is built on first use
 * with the basic types in it, so Register can be called at any point of start-up.
 */
#include <cstdint>

#include "foundation/serialization/KorvaCodecs.h"

namespace Game {
namespace {

/// Filled before the first flush, so that the worker only ever reads it.
OrderedMap<std::string, const StoredType*>& Registered() {
    static OrderedMap<std::string, const StoredType*> types{
        {"System.Boolean", &StoredTypeOf<bool>()},
        {"System.Int32", &StoredTypeOf<int>()},
        {"System.Int64", &StoredTypeOf<std::int64_t>()},
        {"System.Single", &StoredTypeOf<float>()},
        {"System.Double", &StoredTypeOf<double>()},
        {"System.String", &StoredTypeOf<std::string>()},
        {"System.Object[]", &StoredTypeOf<AnyValue::List>()},
        {"Map<System.String,System.Object>", &StoredTypeOf<AnyValue::Map>()},
        {"Map<System.String,System.Boolean>", &StoredTypeOf<OrderedMap<std::string, bool>>()},
        {"Map<System.String,System.Single>", &StoredTypeOf<OrderedMap<std::string, float>>()},
        {"Map<System.Int32,System.Int32>", &StoredTypeOf<OrderedMap<int, int>>()},
    };
    return types;
}

const auto& EntryFor(const std::type_info& id) {
    // A linear search. If a type is registered under two names, the first match in the table is
    // the one written, while both can be read.
    const auto found = std::ranges::find_if(Registered(), [&](const auto& entry) { return *entry.second->Id == id; });
    if (found == Registered().end()) throw Error("the type {} is not registered with the serializer", id.name());
    return *found;
}

}  // namespace

void StoredType::Register(const StoredType& type, std::string_view name) {
    // A name that is taken keeps its first type, built-in names included; the later call changes
    // nothing.
    if (!Registered().Contains(name)) Registered().Append(std::string(name), &type);
}

const std::string& StoredType::Name() const {
    return EntryFor(*Id).first;
}

const StoredType& StoredType::Of(const Record& record) {
    // typeid gives the object's actual class, so a derived record must be registered itself, even
    // if its base is.
    return *EntryFor(typeid(record)).second;
}

const StoredType& StoredType::Named(std::string_view name) {
    const StoredType* const* found = Registered().Find(name);
    if (!found) throw Error("unknown type \"{}\"", name);
    return **found;
}

}  // namespace Game
