/*
 * Steps a probe along its path and builds the full name of a failing field, level by level, as the
 * error leaves nested Blame calls.
 */
#include "platform/scene/Kind.h"

namespace Platform {

// The path must not be empty; Reach tests that before it asks for a name.
std::string_view Probe::Next() {
    const std::string_view name = Path.front();
    Path = Path.subspan(1);
    return name;
}

void Probe::RaiseNoMember(std::string_view name) {
    throw Error("there is no member \"{}\"", name);
}

FieldError::FieldError(std::string_view file, std::string field, std::string problem)
    : Error("field {}: {}", field, problem), File(file), Field(std::move(field)), Problem(std::move(problem)) {}

void FieldError::Blame(std::string_view name, const Data& data, FunctionRef<void()> read) {
    try {
        read();
    } catch (const FieldError& inner) {
        // "2.Damage" caught under "Weapons" becomes "Weapons.2.Damage", with the innermost file
        // and problem kept.
        throw FieldError(inner.File, fmt::format("{}.{}", name, inner.Field), inner.Problem);
    } catch (const std::exception& error) {
        throw FieldError(data.File(), std::string(name), error.what());
    }
}

}  // namespace Platform
