#pragma once

#include "foundation/serialization/StoredType.h"

namespace Game {

template <class T>
inline constexpr bool IsShared = false;
template <class T>
inline constexpr bool IsShared<std::shared_ptr<T>> = true;

/// The types that convert into one another.
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// A value of any type that the serializer knows, or no value. Copies of an AnyValue share what it holds.
class AnyValue {
public:
    using List = std::vector<AnyValue>;
    using Map = OrderedMap<std::string, AnyValue>;

    AnyValue() = default;
    AnyValue(const StoredType& type, std::shared_ptr<void> held)
        : type(held ? &type : nullptr), held(std::move(held)) {}

    /// A shared_ptr shares its object with the caller; anything else is copied.
    template <class T>
    static AnyValue Of(const T& value) {
        if constexpr (IsShared<T>) {
            return {StoredTypeOf<typename T::element_type>(), value};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return {StoredTypeOf<std::string>(), std::make_shared<std::string>(value)};
        } else {
            return {StoredTypeOf<T>(), std::make_shared<T>(value)};
        }
    }

    /// As assigning Of(value), but without allocating where a T that no one shares is held already.
    template <class T>
    void Set(const T& value) {
        if constexpr (PlainValue<T>) {
            if (Get<T>() && held.use_count() == 1) {
                *Get<T>() = value;
                return;
            }
        }
        *this = Of(value);
    }

    explicit operator bool() const { return held != nullptr; }

    /// Null unless it holds exactly a T.
    template <class T>
    T* Get() const {
        return type == &StoredTypeOf<T>() ? static_cast<T*>(held.get()) : nullptr;
    }

    /// Flags, numbers, enumeration members and texts convert into one another. Anything else must be a T, and is
    /// shared when a shared_ptr is asked for. Raises an error when the value is no T and makes none.
    template <class T>
    T To() const {
        if constexpr (IsShared<T>) {
            if (auto* same = Get<typename T::element_type>()) return T(held, same);
        } else {
            if (const T* same = Get<T>()) return *same;
            if constexpr (PlainValue<T>) return Convert<T>();
        }
        RaiseInvalidCast();
    }

    /// Shares nothing with this one, so it may go to another thread.
    AnyValue DeepCopy() const { return held ? AnyValue(*type, type->Copy(held.get())) : AnyValue(); }

    const StoredType& Type() const { return *type; }
    const void* Address() const { return held.get(); }

private:
    template <class T>
    T Convert() const {
        if constexpr (std::is_same_v<T, bool>) {
            return ToFlag();
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<T> named = Get<std::string>() ? ParseEnum<T>(*Get<std::string>()) : std::nullopt;
            return named ? *named : static_cast<T>(Convert<int>());
        } else if constexpr (std::is_integral_v<T>) {
            const std::int64_t number = ToInteger();
            if (!std::in_range<T>(number)) RaiseInvalidCast();
            return static_cast<T>(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto number = static_cast<T>(ToReal());
            if (!std::isfinite(number)) RaiseInvalidCast();
            return number;
        } else {
            return Plain().ToJson();
        }
    }

    Data Plain() const;
    bool ToFlag() const;
    std::int64_t ToInteger() const;
    double ToReal() const;
    [[noreturn]] void RaiseInvalidCast() const;

    const StoredType* type = nullptr;
    std::shared_ptr<void> held;
};

}  // namespace Game
