#pragma once

#include "foundation/Game.h"

namespace Game::ExtensionMethods {

/// The parent is childless at once, although the children last until the end of the frame.
inline void DestroyChildrens(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

inline bool LayerInMask(LayerMask mask, int layer) {
    return mask.Contains(layer & (LayerCount - 1));
}

/// None also when there is no object.
template <class T>
Ref<T> MyGetComponent(const Ref<SceneMember>& member) {
    return member ? member->Get<T>() : nullptr;
}

}  // namespace Game::ExtensionMethods
