#pragma once

#include "platform/ui/UiPart.h"

namespace Platform {

/// While one is live, the mouse is captured for looking, unless a Modal is live too.
class MouseLook final : public UiPart {};

/// A panel that wants the person's attention: while it is live the mouse is free, and keys reach no control behind it.
class Modal final : public UiPart {
public:
    bool BlocksKeys = true;

    static void Describe(Fields<Modal>& fields) {
        fields.Extends<UiPart>();
        fields.Add("BlocksKeys", &Modal::BlocksKeys);
    }
};

}  // namespace Platform
