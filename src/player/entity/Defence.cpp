/*
 * Keeps a list of multipliers by damage type and does arithmetic on it. Values are changed through
 * SetValue, which clamps to the limits of the object written to, so limits must be in place before
 * values.
 */
#include "player/entity/Defence.h"

namespace Game::Character {

void Defence::DefencePrimitive::Describe(Fields<DefencePrimitive>& fields) {
    fields.Add("DamageType", &DefencePrimitive::DamageType);
    fields.Add("DefenceMultiplier", &DefencePrimitive::DefenceMultiplier);
}

void Defence::Describe(Fields<Defence>& fields) {
    fields.Add("defencePrimitives", &Defence::defencePrimitives);
    fields.Add("MinLimit", &Defence::MinLimit);
    fields.Add("MaxLimit", &Defence::MaxLimit);
}

float Defence::GetValue(DamageType type) const {
    const auto last =
        std::ranges::find(defencePrimitives.rbegin(), defencePrimitives.rend(), type, &DefencePrimitive::DamageType);
    return last == defencePrimitives.rend() ? 0 : last->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float defValue) {
    const auto first = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    DefencePrimitive& entry = first == defencePrimitives.end() ? defencePrimitives.emplace_back(type) : *first;
    entry.DefenceMultiplier = Clamp(defValue, MinLimit, MaxLimit);
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    // Types that the other does not list keep their value. Of its duplicates the last one stays,
    // the same that GetValue would read.
    for (const auto& [type, multiplier] : other.defencePrimitives) SetValue(type, multiplier);
}

void Defence::Combine(const Defence& other, float sign) {
    // Added before the values, so that a sum is not cut at the old limit: 0.8 + 0.7 with maxima of
    // 1 and 1 gives 1.5, not 1. The limits grow in a subtraction too.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& [type, multiplier] : other.defencePrimitives) SetValue(type, GetValue(type) + sign * multiplier);
}

Defence Defence::Tidied() const {
    Defence copy;
    copy.Set(*this);
    return copy;
}

Defence Defence::operator+(const Defence& other) const {
    // With two entries for a type, Combine would read the last and write the first, and the result
    // would not be seen.
    Defence sum = Tidied();
    sum.Add(other);
    return sum;
}

Defence Defence::operator-(const Defence& other) const {
    Defence difference = Tidied();
    difference.Sub(other);
    return difference;
}

Defence Defence::operator*(float factor) const {
    Defence product = Tidied();
    // Each type is already listed, so SetValue writes in place and does not grow the list during
    // the loop. With a maximum of 1, 0.6 times 2 becomes 1.
    for (const auto& [type, multiplier] : product.defencePrimitives) product.SetValue(type, multiplier * factor);
    return product;
}

}  // namespace Game::Character
