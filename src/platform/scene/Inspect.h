#pragma once

#include "platform/scene/Component.h"

// Described fields and methods by name, for scripts, clips and debugging. An unknown name raises an error.
namespace Platform {

/// The value at a path such as "Health.Current", "velocity.y" or "Weapons.count". References are followed.
Data ReadValue(SceneMember& member, std::string_view path);
void WriteValue(SceneMember& member, std::string_view path, const Data& value);

bool HasMethod(const SceneMember& member, std::string_view name);
/// A method that takes no argument ignores the one given.
void CallMethod(SceneMember& member, std::string_view name, const Data& argument = {});

/// Whether a member's type, or a described base of it, has that name. Objects are "SceneObject" and "Transform".
bool IsOfType(const SceneMember& member, std::string_view typeName);
/// The object itself or the first of its components that IsOfType; null when there is none.
SceneMember* FindMemberOfType(SceneObject& object, std::string_view typeName);

/// An object with all of its described values and all of its children.
Data DescribeTree(const SceneObject& object);

}  // namespace Platform
