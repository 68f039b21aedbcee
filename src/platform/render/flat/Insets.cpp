/*
 * Converts insets between lists in reading order and the pairs Low and High; writing gives four
 * numbers, which Read takes back.
 */
#include "platform/render/flat/Insets.h"

namespace Platform {

void Codec<Insets>::Read(Insets& value, const Data& data, const ReadContext&) {
    const auto number = [&](int index) { return data.AsList()[index].AsFloat(); };
    const size_t count = data.IsList() ? data.AsList().size() : 0;
    if (data.IsNumber()) {
        value.Low = value.High = Vec2(data.AsFloat());
    } else if (count == 2) {
        value.Low = value.High = {number(0), number(1)};
    } else if (count == 4) {
        // [1, 2, 3, 4] becomes Low (1, 4) and High (3, 2).
        value = {.Low{number(0), number(3)}, .High{number(2), number(1)}};
    } else {
        data.Reject("one number, [sides, top and bottom] or [left, top, right, bottom]");
    }
}

Data Codec<Insets>::Write(const Insets& value) {
    return Vec4(value.Low.x, value.High.y, value.High.x, value.Low.y);
}

}  // namespace Platform
