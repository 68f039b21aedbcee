#pragma once

#include "platform/scene/Instantiate.h"

namespace Platform {

/// A tree of objects from a `*.template.json`, which never runs and is only copied. Fields point to templates with a
/// plain Ref, written "template:Name".
namespace Template {

inline constexpr std::array Endings{".template.json"};

/// Its root object, loaded once. Raises an error that names the file, the object and the field when it is broken.
SceneObject& Load(std::string_view name);

}  // namespace Template
}  // namespace Platform
