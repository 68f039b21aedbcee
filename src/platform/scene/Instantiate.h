#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

namespace Platform {

struct Placement {
    Ref<SceneObject> Parent;
    /// In the world. Without one, the copy has the original's local pose.
    std::optional<Pose> At;
    /// Overrides the original's own switch, so that a copy can be made without running any hook.
    std::optional<bool> Active;
};

/// Copies the whole object of a template or of a live member, with every content field, and returns the copy of that
/// member. The copy's name ends in "(Clone)". References into the copied tree point into the new one, records are
/// copied, and assets stay shared.
SceneMember& InstantiateMember(const SceneMember& original, const Placement& placement);

template <std::derived_from<SceneMember> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(InstantiateMember(original, placement));
}

}  // namespace Platform
