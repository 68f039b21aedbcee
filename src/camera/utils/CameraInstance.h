#pragma once

#include "foundation/Game.h"
#include "platform/scene/Search.h"

namespace Game::Character::CameraInstance {

/// The top object of the camera's rig, "GameCamera", which is made if the scene has none.
inline SceneObject& GetCameraRoot() {
    constexpr const char* RootName = "GameCamera";
    static Ref<SceneObject> cameraRoot;
    if (!cameraRoot) cameraRoot = FindObject(RootName);
    if (!cameraRoot) cameraRoot = &SceneObject::Create(RootName);
    return *cameraRoot;
}

/// The first T in the rig, or a new one on a child of that name.
template <class T>
Ref<T> CreateInstance(std::string name) {
    SceneObject& root = GetCameraRoot();
    if (const Ref<T> found = root.GetInChildren<T>()) return found;
    return &SceneObject::Create(std::move(name), &root).template Add<T>();
}

}  // namespace Game::Character::CameraInstance
