/*
 * Keeps the registered types by name and by type id, and the asset loaders by file ending. The
 * maps hold pointers, so a TypeInfo must outlive its registration. Plain lookups answer null for a
 * miss, while TypeOfRecord and MakeNamedRecord raise errors for types that they cannot use.
 */
#include "platform/content/Types.h"

#include "platform/core/Hash.h"

namespace Platform {
namespace {

TextMap<const TypeInfo*> typesByName;
std::unordered_map<std::type_index, const TypeInfo*> typesById;
TextMap<Types::AssetLoader> loadersByEnding;

template <class Map, class Key>
typename Map::mapped_type Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void Types::Add(const TypeInfo& type, std::type_index id) {
    // emplace leaves an earlier entry alone and returns it. The same address again passes, while
    // another type of that name throws before the map by id is touched.
    if (typesByName.emplace(type.Name, &type).first->second != &type) throw Error("two types are named {}", type.Name);
    typesById.emplace(id, &type);
}

void Types::AddAsset(Endings endings, AssetLoader load) {
    for (const char* ending : endings) loadersByEnding.emplace(ending, load);
}

const TypeInfo* Types::Find(std::string_view name) {
    return Lookup(typesByName, name);
}

const TypeInfo* Types::Find(std::type_index id) {
    return Lookup(typesById, id);
}

Types::AssetLoader Types::FindAssetLoader(std::string_view ending) {
    return Lookup(loadersByEnding, ending);
}

bool Types::IsKnown(std::string_view name) {
    // Asks every entry instead of looking up the key, because a base may be described without
    // being registered itself.
    return std::ranges::any_of(typesByName, [&](const auto& entry) { return entry.second->Is(name); });
}

bool Types::IsKnownMethod(std::string_view name) {
    for (const auto& entry : typesByName) {
        // OwnMethods leaves out inherited methods, hence the climb through the bases.
        for (const TypeInfo* type = entry.second; type; type = type->Base) {
            if (std::ranges::count(type->OwnMethods, name, &MethodInfo::Name)) return true;
        }
    }
    return false;
}

const TypeInfo& TypeOfRecord(const Record& record) {
    const TypeInfo* type = Types::Find(typeid(record));
    if (!type) throw Error("the type {} is not registered", typeid(record).name());
    return *type;
}

std::shared_ptr<Record> MakeNamedRecord(const Data& data) {
    // Content writes either just the name or a map with "type". Without a name the result is null,
    // but an unknown name, or a type that makes no records, is an error.
    const Data* name = data.IsText() ? &data : data.Find("type");
    if (!name) return nullptr;
    const TypeInfo* type = Types::Find(name->AsText());
    if (!type || !type->MakeRecord) throw Error("there is no type of record \"{}\"", name->AsText());
    return type->MakeRecord();
}

}  // namespace Platform
