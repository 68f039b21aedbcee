/*
 * Converts a held value to a flag, integer or real by way of its plain Data form, raising an error
 * when the type has none or the text does not parse.
 */
#include "foundation/serialization/AnyValue.h"

#include "platform/core/Text.h"

namespace Game {

Data AnyValue::Plain() const {
    Data plain = held ? type->AsPlain(held.get()) : Data();
    if (plain.IsNull()) RaiseInvalidCast();
    return plain;
}

bool AnyValue::ToFlag() const {
    const Data plain = Plain();
    if (plain == "true" || plain == "false") return plain == "true";
    return ToReal() != 0;
}

std::int64_t AnyValue::ToInteger() const {
    const Data plain = Plain();
    if (plain.IsInteger()) return plain.AsInteger();
    // Whole numbers in texts are parsed as such first, because a double holds them all exactly
    // only up to 2^53.
    if (const auto parsed = plain.IsText() ? ParseNumber<std::int64_t>(plain.AsText()) : std::nullopt) return *parsed;

    constexpr double TooLarge = 0x1p63;
    const double rounded = std::nearbyint(ToReal());
    // Checked before the cast, which is undefined outside the range; written as a negation so that
    // NaN fails as well.
    if (!(std::abs(rounded) < TooLarge)) RaiseInvalidCast();
    return static_cast<std::int64_t>(rounded);
}

double AnyValue::ToReal() const {
    const Data plain = Plain();
    if (plain.IsBool()) return plain.AsBool() ? 1 : 0;
    if (plain.IsNumber()) return plain.AsNumber();
    const std::optional<double> parsed = ParseNumber<double>(plain.AsText());
    if (!parsed) RaiseInvalidCast();
    return *parsed;
}

void AnyValue::RaiseInvalidCast() const {
    throw Error("invalid cast of {}", held ? type->Name() : "no value");
}

}  // namespace Game
