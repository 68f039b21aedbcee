#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Names.h"

namespace Platform {

/// Content that all of its users share: a texture, a sound, a table of tuning. Using an empty one raises an error.
///
/// An asset type lists the `Endings` of its files, and has either a `Describe`, which makes it a data asset read from
/// JSON, or `static std::shared_ptr<T> Load(const AssetFile&)`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// The name must outlive the asset. One made in code needs none.
    explicit Asset(std::shared_ptr<T> value, std::string_view name = {}) : value(std::move(value)), name(name) {}

    T* Get() const { return value.get(); }
    T* operator->() const {
        if (!value) throw Error("a {} was used that is not set", TypeName<T>());
        return value.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return value != nullptr; }
    const std::shared_ptr<T>& Shared() const { return value; }

    /// "Pistol", or "Hero#Run" for a part of a file.
    std::string_view Name() const { return name; }

    bool operator==(const Asset& other) const { return value == other.value; }

private:
    std::shared_ptr<T> value;
    std::string_view name;
};

}  // namespace Platform
