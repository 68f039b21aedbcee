/*
 * Reads, writes and calls described members by name at run time. Reading and writing share one
 * walk: the dotted path is split into names, and a Probe carries the names still to follow from
 * value to value, with a new value only when writing. Methods are found through the member's type,
 * and DescribeTree writes an object with everything below it as nested maps.
 */
#include "platform/scene/Inspect.h"

#include "platform/core/Text.h"

namespace Platform {
namespace {

Data Follow(SceneMember& member, std::string_view path, const Data* newValue) {
    const std::vector<std::string_view> names = Split(path, '.');
    // The probe only views the names, so the vector has to live until EnterReference is done.
    Probe probe{names, newValue};
    EnterReference(&member, probe);
    return std::move(probe.Found);
}

}  // namespace

Data ReadValue(SceneMember& member, std::string_view path) {
    return Follow(member, path, nullptr);
}

void WriteValue(SceneMember& member, std::string_view path, const Data& value) {
    Follow(member, path, &value);
}

bool HasMethod(const SceneMember& member, std::string_view name) {
    return bool(member.Type().FindMethod(InstanceOf(member), name));
}

void CallMethod(SceneMember& member, std::string_view name, const Data& argument) {
    const auto [method, owner] = member.Type().FindMethod(InstanceOf(member), name);
    if (!method) throw Error("{} has no method \"{}\"", member.Type().Name, name);
    // Stays null for a method without an argument, and Invoke then gets a null pointer.
    std::shared_ptr<void> value;
    if (method->Argument) {
        value = method->Argument->Make();
        method->Argument->Read(value.get(), argument, {&member.Object()});
    }
    method->Invoke(owner, value.get());
}

bool IsOfType(const SceneMember& member, std::string_view typeName) {
    // An object is its own Object(), so the address test holds for objects and fails for
    // components.
    return member.Type().Is(typeName) || (typeName == "Transform" && &member == &member.Object());
}

SceneMember* FindMemberOfType(SceneObject& object, std::string_view typeName) {
    if (IsOfType(object, typeName)) return &object;
    for (const auto& component : object.ComponentList()) {
        if (IsOfType(*component, typeName)) return component.get();
    }
    return nullptr;
}

Data DescribeTree(const SceneObject& object) {
    Data tree = Data::Map{{"name", object.Name()},
                          {"active", object.IsActiveSelf()},
                          {"position", object.LocalPosition()},
                          {"rotation", object.LocalEuler()},
                          {"scale", object.LocalScale()}};
    if (object.Layer() != 0) tree["layer"] = Layers::NameOf(object.Layer());
    if (!object.Tag().empty()) tree["tag"] = object.Tag();
    for (const auto& component : object.ComponentList()) {
        const std::string_view typeName = component->Type().Name;
        std::string key(typeName);
        // With two components of type Light the keys are "Light" and "Light#2". The test also
        // steps past keys already taken by the object's own values, such as "name".
        for (int number = 2; tree.Find(key); ++number) key = fmt::format("{}#{}", typeName, number);
        tree[key] = component->Type().Write(InstanceOf(*component));
    }
    for (const SceneObject* child : object.ChildList()) tree["children"].Append(DescribeTree(*child));
    return tree;
}

}  // namespace Platform
