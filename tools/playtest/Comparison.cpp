#include "playtest/Comparison.h"

#include <cmath>

#include "platform/core/Text.h"

namespace Playtest {
namespace {

constexpr std::array<std::string_view, 8> Operators{"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};

bool AreNear(const Data& a, const Data& b, double tolerance) {
    if (a.IsList() && b.IsList()) {
        const auto near = [&](const Data& x, const Data& y) { return AreNear(x, y, tolerance); };
        return std::ranges::equal(a.AsList(), b.AsList(), near);
    }
    if (!a.IsNumber() || !b.IsNumber()) return a == b;
    if (a.IsInteger() && b.IsInteger() && tolerance == 0) return a.AsInteger() == b.AsInteger();
    return std::abs(a.AsNumber() - b.AsNumber()) <= tolerance ||
           static_cast<float>(a.AsNumber()) == static_cast<float>(b.AsNumber());
}

/// A label or a stored text that reads as a number can be compared as one.
Data AsNumberIfOne(const Data& value) {
    const std::optional<double> number = value.IsText() ? ParseNumber<double>(value.AsText()) : std::nullopt;
    return number ? Data(*number) : value;
}

bool Equals(const Data& found, const Word& wanted, double tolerance) {
    if (found.IsText() && found.AsText() == wanted.Text) return true;
    // Quotes may be there only to keep a list together.
    const Data value = found.IsList() || found.IsMap() ? Data::ParseLoosely(wanted.Text) : wanted.Value();
    return AreNear(value.IsNumber() ? AsNumberIfOne(found) : found, value, tolerance);
}

bool Contains(const Data& found, const Word& wanted, double tolerance) {
    if (!found.IsList()) return Show(found).find(wanted.Text) != std::string::npos;
    return std::ranges::any_of(found.AsList(), [&](const Data& element) { return Equals(element, wanted, tolerance); });
}

}  // namespace

bool IsOperator(std::string_view text) {
    return std::ranges::find(Operators, text) != Operators.end();
}

bool Holds(const Data& found, std::string_view operation, const Word& wanted, double tolerance) {
    if (operation == "contains") return Contains(found, wanted, tolerance);
    if (operation == "!contains") return !Contains(found, wanted, tolerance);
    const bool equal = Equals(found, wanted, tolerance);
    if (operation == "==") return equal;
    if (operation == "!=") return !equal;

    const std::optional<double> limit = ParseNumber<double>(wanted.Text);
    if (!limit) throw ScriptError("{} needs a number, found \"{}\"", operation, wanted.Text);
    if (equal) return operation.ends_with('=');
    const double number = AsNumberIfOne(found).AsNumber();
    return operation.starts_with('<') ? number < *limit : number > *limit;
}

std::string Show(const Data& value) {
    return value.IsText() ? value.AsText() : value.ToJson();
}

}  // namespace Playtest
