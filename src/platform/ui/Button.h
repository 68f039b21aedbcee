#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Button final : public Control {
public:
    Calls OnClick;    ///< from content; made first
    Event<> Clicked;  ///< for code

    static void Describe(Fields<Button>& fields);

    /// Makes its calls, whether or not a person could press it just now.
    void Click();

    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace Platform
