#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Toggle final : public Control {
public:
    Ref<SceneObject> ShownOn;   ///< optional
    Ref<SceneObject> ShownOff;  ///< optional
    Calls OnChange;
    Event<bool> Changed;

    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return on; }
    /// Makes its calls, if this is a change.
    void SetOn(bool value);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnEnabled() override;
    void Show() const;

    bool on = false;
};

}  // namespace Platform
