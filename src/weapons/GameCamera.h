#pragma once

#include "camera/CameraManager.h"
#include "platform/render/Camera.h"

namespace Game::Weapons {

/// The camera through which the game is played; in a scene without the rig, the main one.
inline Ref<Camera> GameCamera() {
    const Ref<CameraManager> manager = CameraManager::IfAny();
    return manager && manager->ViewCamera ? manager->ViewCamera : Camera::Main();
}

}  // namespace Game::Weapons
