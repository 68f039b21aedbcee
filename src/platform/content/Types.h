#pragma once

#include <typeindex>

#include "platform/content/Content.h"

/// The types that content may name. Each folder has one function that registers its own; doing so twice is harmless.
namespace Platform::Types {

void Add(const TypeInfo& type, std::type_index id);
void AddAsset(Endings endings, void (*load)(std::string_view name));

/// Components, and records of which content chooses the type.
template <class... T>
void Register() {
    (Add(TypeOf<T>(), typeid(T)), ...);
}

/// Asset types, so that Content::CheckAll knows how to load their files.
template <class... T>
void RegisterAssets() {
    (AddAsset(T::Endings, [](std::string_view name) { Content::Load<T>(name); }), ...);
}

// Null when there is none.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index id);
using AssetLoader = void (*)(std::string_view name);
AssetLoader FindAssetLoader(std::string_view ending);

/// Whether a registered type, or a described base of one, has that name.
bool IsKnown(std::string_view name);
/// Whether any registered type describes a method of that name.
bool IsKnownMethod(std::string_view name);

}  // namespace Platform::Types
