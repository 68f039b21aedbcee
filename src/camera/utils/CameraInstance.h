#pragma once

#include "foundation/Game.h"

namespace Game::Character::CameraInstance {

/// The top object of the camera's rig, "GameCamera", which is made if the scene has none.
SceneObject& GetCameraRoot();

/// The first T in the rig, or a new one on a child of that name.
template <class T>
Ref<T> CreateInstance(std::string name) {
    SceneObject& root = GetCameraRoot();
    if (const Ref<T> found = root.GetInChildren<T>()) return found;
    return &SceneObject::Create(std::move(name), &root).template Add<T>();
}

}  // namespace Game::Character::CameraInstance
