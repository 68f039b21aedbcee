#pragma once

#include "platform/ui/UiPart.h"

namespace Platform {

/// Fades or switches off its object and everything under it as one.
class CanvasGroup final : public UiPart {
public:
    float Alpha = 1;
    bool Interactable = true;  ///< whether its controls work
    bool Blocks = true;        ///< whether pointers hit it, or pass through

    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group on and above the object is interactable.
    static bool AllowsUse(const SceneObject& object);
};

}  // namespace Platform
