/*
 * Loads, saves, copies and inspects values through the descriptions of their types. Instances are
 * untyped addresses, so each step to a base type goes through ToBase, and a found member comes
 * with the address of the part that owns it. Values are reached through FieldInfo::Visit, which
 * treats plain members and properties alike.
 */
#include "platform/scene/TypeInfo.h"

namespace Platform {
namespace {

template <class Info>
Bound<Info> FindIn(const TypeInfo& type, std::vector<Info> TypeInfo::*list, void* instance, std::string_view name) {
    for (const Info& info : type.*list) {
        if (info.Name == name) return {&info, instance};
    }
    // The type's own members come first and hide a base's of the same name. Offsets count from the
    // owning part: with a base 16 bytes into the instance and a field at offset 8 in it, the field
    // lies at 24, so the adjusted address must be returned too.
    return type.Base ? FindIn(*type.Base, list, type.ToBase(instance), name) : Bound<Info>();
}

/// Each number of what was read, also those of a vector or a list.
void CheckLimits(const Range& limits, const Data& read, const Data& written) {
    const auto check = [&](const Data& number) {
        // The number tested is the one the field now holds, but the complaint goes to the data
        // that was read.
        if (number.IsNumber() && !limits.Holds(number.AsNumber())) read.Reject(limits.Describe());
    };
    if (!written.IsList()) return check(written);
    for (const Data& element : written.AsList()) check(element);
}

}  // namespace

std::string Range::Describe() const {
    constexpr double Open = std::numeric_limits<double>::infinity();
    // AtLeast(1) gives "a number of at least 1", Above(0) "a number above 0" and Between(0, 1) "a
    // number from 0 to 1".
    if (Max == Open) return fmt::format("a number {} {}", WithoutMin ? "above" : "of at least", Min);
    if (Min == -Open) return fmt::format("a number of at most {}", Max);
    return fmt::format("a number from {} to {}", Min, Max);
}

bool TypeInfo::Is(std::string_view typeName) const {
    return Name == typeName || (Base && Base->Is(typeName));
}

Bound<FieldInfo> TypeInfo::FindField(void* instance, std::string_view name) const {
    return FindIn(*this, &TypeInfo::OwnFields, instance, name);
}

Bound<MethodInfo> TypeInfo::FindMethod(void* instance, std::string_view name) const {
    return FindIn(*this, &TypeInfo::OwnMethods, instance, name);
}

void TypeInfo::Read(void* instance, const Data& data, const ReadContext& context, std::string_view ignored) const {
    for (const auto& [name, value] : data.AsMap()) {
        if (!ignored.empty() && name == ignored) continue;
        FieldError::Blame(name, value, [&] {
            const auto [field, owner] = FindField(instance, name);
            // Adjustable and watched fields are refused just like unknown names, so content cannot
            // set running state.
            if (!field || field->Use != FieldInfo::Role::Content) throw Error("{} has no such field", Name);
            field->Visit(owner, true, [&](void* place) {
                field->ValueKind->Read(place, value, context);
                // Before a setter sees it, which might otherwise make something of it.
                if (field->Limits) CheckLimits(*field->Limits, value, field->ValueKind->Write(place));
            });
        });
    }
    // Runs after the last field, so it can rely on values that belong together.
    if (AfterLoad) AfterLoad(instance);
}

Data TypeInfo::Write(const void* instance) const {
    void* self = const_cast<void*>(instance);
    // The base writes first, so a field of the same name in this type replaces the base's entry,
    // matching what FindField would return.
    Data written = Base ? Base->Write(ToBase(self)) : Data::Map();
    for (const FieldInfo& field : OwnFields) {
        try {
            field.Visit(self, false, [&](void* value) { written[field.Name] = field.ValueKind->Write(value); });
        } catch (const Error& error) {
            // A watched value often goes through something that is only set while the component runs.
            written[field.Name] = fmt::format("<{}>", error.what());
        }
    }
    return written;
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
    void* source = const_cast<void*>(from);
    if (Base) Base->Copy(ToBase(to), ToBase(source), copies);
    for (const FieldInfo& field : OwnFields) {
        // Running state stays behind; the target keeps its own.
        if (field.Use != FieldInfo::Role::Content) continue;
        field.Visit(source, false, [&](void* value) {
            // The visits are nested because a property's value may exist only while its visit
            // lasts.
            field.Visit(to, true, [&](void* place) { field.ValueKind->Copy(place, value, copies); });
        });
    }
}

void TypeInfo::Enter(void* instance, Probe& probe) const {
    const std::string_view name = probe.Next();
    const auto [field, owner] = FindField(instance, name);
    if (!field) throw Error("{} has no member \"{}\"", Name, name);
    const bool writes = probe.NewValue != nullptr;
    // A watched member may still lead to something that can be written, but a computed value is only a copy.
    if (writes && field->Use == FieldInfo::Role::Watched && probe.Path.empty()) {
        throw Error("{}.{} can only be read", Name, name);
    }
    // When writing, a property is stored back after Reach, so changing one part of its value still
    // goes through the setter.
    field->Visit(owner, writes, [&](void* value) { field->ValueKind->Reach(value, probe); });
}

}  // namespace Platform
