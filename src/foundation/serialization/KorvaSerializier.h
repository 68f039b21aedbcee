#pragma once

#include "foundation/serialization/KorvaCodecs.h"

namespace Game {

/// The JSON of saves, road maps, quests and camera parameters, in which values carry their type's name.
///
/// A record lists its fields once, for writing and for reading:
///
///     static void DescribeStored(auto& fields) { fields.Add("Link", &RoadLink::Link); }
///
/// A field that is a plain pointer may be shared, and may close a circle; it is written with "$id" and "$ref". It may
/// point to a derived class if the base is a Record. KorvaCodecs.h has the other types that a field may have.
class KorvaSerializier {
public:
    /// Gives a type its "$type". Whatever stands at the top of a document, or behind a pointer to its base, needs one.
    template <class T>
    static void Register(std::string_view name) {
        StoredType::Register(StoredTypeOf<T>(), name);
    }

    template <class T>
    static std::string JSONSerialize(const T& value) {
        return KorvaWriter().WriteRoot(StoredTypeOf<T>(), &value);
    }
    static std::string JSONSerialize(const AnyValue& value);

    /// The value that the text's "$type" names. Raises an error when the text is malformed or does not fit its type.
    static AnyValue JSONDeserialize(std::string_view json);

    /// Raises an error when the text is malformed; when it is no T, logs why and gives none. Every object that the
    /// result points to lives as long as the result.
    template <class T>
    static std::shared_ptr<T> JSONDeserialize(std::string_view json) {
        return std::static_pointer_cast<T>(Deserialize(json, StoredTypeOf<T>()));
    }

private:
    static std::shared_ptr<void> Deserialize(std::string_view json, const StoredType& type);
};

}  // namespace Game
